#pragma once

#include <cstddef>
#include <memory>

#include "platform/core/handle.h"

// Every singleton lives in the current Runtime and ends with it, in reverse order of creation.
namespace Marbeck::Platform {

namespace Detail {

std::size_t NextServiceIndex();
void* FindService(std::size_t index);
void StoreService(std::size_t index, std::shared_ptr<void> service);

template <class T>
std::size_t ServiceIndex() {
  static const std::size_t index = NextServiceIndex();
  return index;
}

}  // namespace Detail

/// The runtime's `T`, or null if nobody has asked for or provided one.
template <class T>
T* FindService() {
  return static_cast<T*>(Detail::FindService(Detail::ServiceIndex<T>()));
}

/// Makes an `Implementation` the runtime's `T`: `Provide<LobbyView, WiredLobbyView>()`.
template <class T, class Implementation = T, class... Args>
Implementation& Provide(Args&&... args) {
  auto service = std::make_shared<Implementation>(std::forward<Args>(args)...);
  Detail::StoreService(Detail::ServiceIndex<T>(), std::shared_ptr<T>(service));
  return *service;
}

/// The runtime's `T`, made on first use. Its constructor must not ask for itself.
template <class T>
T& Service() {
  if (T* service = FindService<T>()) return *service;
  return Provide<T>();
}

/// Gives a component class `T::Instance()`: the one that registered last, or null once it is destroyed.
template <class T>
class Registered {
 public:
  static T* Instance() { return Service<Entry>().instance; }

 protected:
  void RegisterInstance() { Service<Entry>().instance = static_cast<T*>(this); }

 private:
  struct Entry {
    Handle<T> instance;
  };
};

}  // namespace Marbeck::Platform

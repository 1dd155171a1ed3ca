#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "platform/core/fwd.h"

namespace Marbeck::Platform {

/// A place in the table of live objects, and which of that place's successive tenants is meant.
struct SlotId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  bool operator==(const SlotId&) const = default;
};

/// Anything that a Handle can refer to, and that can own subscriptions and animations.
class Referable {
 public:
  Referable();
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable();

  SlotId Slot() const { return slot_; }
  /// The object with that id, or null once it is gone.
  static Referable* Resolve(SlotId id);

 private:
  SlotId slot_;
};

/// A checked reference that reads as null once its target is destroyed. It converts to and from `T*`.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : id_(target ? target->Slot() : SlotId{}) {}
  Handle(T& target) : id_(target.Slot()) {}
  template <class U>
    requires(!std::same_as<T, U> && std::derived_from<U, T>)
  Handle(const Handle<U>& other) : id_(other.id_) {}

  T* Get() const { return static_cast<T*>(Referable::Resolve(id_)); }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

 private:
  template <class>
  friend class Handle;

  SlotId id_;
};

}  // namespace Marbeck::Platform

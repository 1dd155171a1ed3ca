#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/core/component.h"

namespace Marbeck::Platform {

/// The component classes that templates can name and that clones can copy.
class ComponentRegistry {
 public:
  template <class T>
  void Add(std::string name) {
    Add(std::move(name), typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
  }

  /// Null for a class that was never added.
  std::unique_ptr<Component> Make(std::string_view name) const;
  std::unique_ptr<Component> MakeLike(const Component& component) const;

 private:
  using Factory = std::unique_ptr<Component> (*)();

  void Add(std::string name, std::type_index type, Factory factory);

  std::map<std::string, Factory, std::less<>> byName_;
  std::map<std::type_index, Factory> byType_;
};

}  // namespace Marbeck::Platform

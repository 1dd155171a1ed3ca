/*
 * Keeps the same factory under a name, for templates, and under a type, for clones; adding a key
 * again replaces its factory.
 */
#include "platform/core/component_registry.h"

namespace Marbeck::Platform {

void ComponentRegistry::Add(std::string name, std::type_index type, Factory factory) {
  byName_[std::move(name)] = factory;
  byType_[type] = factory;
}

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second();
}

std::unique_ptr<Component> ComponentRegistry::MakeLike(const Component& component) const {
  // This is the object's actual class, so a derived class needs its own entry even if its base has
  // one.
  const auto found = byType_.find(typeid(component));
  return found == byType_.end() ? nullptr : found->second();
}

}  // namespace Marbeck::Platform

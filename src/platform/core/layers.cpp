/*
 * Turns a layer's name into its index, or nothing if ParseEnum finds no member.
 */
#include "platform/core/layers.h"

#include "platform/core/enum_names.h"

namespace Marbeck::Platform {

std::optional<int> FindLayer(std::string_view name) {
  const auto layer = ParseEnum<NamedLayer>(name);
  return layer ? std::optional(LayerIndex(*layer)) : std::nullopt;
}

}  // namespace Marbeck::Platform

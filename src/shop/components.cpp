#include "shop/components.h"

#include "platform/core/component_registry.h"

namespace Marbeck {

void RegisterShopComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace Marbeck

#include "online/components.h"

#include "platform/core/component_registry.h"

namespace Marbeck {

void RegisterOnlineComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace Marbeck

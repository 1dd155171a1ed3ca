#include "data/components.h"

#include "platform/core/component_registry.h"

namespace Marbeck {

void RegisterDataComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace Marbeck

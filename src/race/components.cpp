#include "race/components.h"

#include "platform/core/component_registry.h"

namespace Marbeck {

void RegisterRaceComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace Marbeck

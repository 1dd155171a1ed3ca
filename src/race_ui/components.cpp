#include "race_ui/components.h"

#include "platform/core/component_registry.h"

namespace Marbeck {

void RegisterRaceUIComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace Marbeck

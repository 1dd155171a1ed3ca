#include "activities/components.h"

#include "platform/core/component_registry.h"

namespace Marbeck {

void RegisterActivitiesComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace Marbeck

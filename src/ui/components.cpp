#include "ui/components.h"

#include "platform/core/component_registry.h"

namespace Marbeck {

void RegisterUIComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace Marbeck

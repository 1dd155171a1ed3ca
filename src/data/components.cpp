/*
 * Adds ManagerGame to the component registry under the name "ManagerGame".
 */
#include "data/components.h"

#include "data/manager_game.h"
#include "platform/core/component_registry.h"

namespace Marbeck {

void RegisterDataComponents(ComponentRegistry& registry) {
  registry.Add<ManagerGame>("ManagerGame");
}

}  // namespace Marbeck

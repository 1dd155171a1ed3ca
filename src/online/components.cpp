/*
 * Ties the name "AccountLoginControllor", spelled just so, to its component type in the registry.
 */
#include "online/components.h"

#include "online/account/account_login_controllor.h"
#include "platform/core/component_registry.h"

namespace Marbeck {

void RegisterOnlineComponents(ComponentRegistry& registry) {
  registry.Add<AccountLoginControllor>("AccountLoginControllor");
}

}  // namespace Marbeck

/*
 * Fills one registry with the components of every layer, from the platform up to the race's UI.
 * The App constructor calls it before the layers are wired and the first scene is loaded.
 */
#include "app/components.h"

#include "activities/components.h"
#include "data/components.h"
#include "lobby/components.h"
#include "online/components.h"
#include "platform/components.h"
#include "race/components.h"
#include "race_ui/components.h"
#include "shop/components.h"
#include "ui/components.h"

namespace Marbeck {

void RegisterAllComponents(ComponentRegistry& registry) {
  RegisterPlatformComponents(registry);
  RegisterDataComponents(registry);
  RegisterUIComponents(registry);
  RegisterOnlineComponents(registry);
  RegisterRaceComponents(registry);
  RegisterShopComponents(registry);
  RegisterLobbyComponents(registry);
  RegisterActivitiesComponents(registry);
  RegisterRaceUIComponents(registry);
}

}  // namespace Marbeck

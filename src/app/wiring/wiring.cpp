#include "app/wiring/wiring.h"

#include "app/wiring/activities_wiring.h"
#include "app/wiring/lobby_wiring.h"
#include "app/wiring/online_wiring.h"
#include "app/wiring/race_interface_wiring.h"
#include "app/wiring/race_wiring.h"
#include "app/wiring/shell_wiring.h"
#include "app/wiring/shop_wiring.h"
#include "app/wiring/story_wiring.h"

namespace Marbeck {

void ConnectLayers() {
  WireShell();
  WireOnline();
  WireRace();
  WireLobby();
  WireShop();
  WireActivities();
  WireStory();
  WireRaceInterface();
}

}  // namespace Marbeck

/*
 * Runs the five layer functions in turn, the data layer first.
 */
#include "app/wiring/wiring.h"

namespace Marbeck {

void WireLayers() {
  WireDataLayer();
  WireUILayer();
  WireRaceLayer();
  WireShopLayer();
  WireLobbyLayer();
}

}  // namespace Marbeck

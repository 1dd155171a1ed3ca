/*
 * Sends a state event together with the level that is selected at the moment of the call, written
 * as text.
 */
#include "shop/offer_events.h"

#include "data/profile/player_data.h"

namespace Marbeck::ScriptsUIScene {

void SendStateEvent(CollectInfoEvent::EventType event, std::string state) {
  const std::string level = std::to_string(PlayerData::Instance().GetSelectedLevel());
  CollectInfoEvent::SendEvent(event, {"State", std::move(state), "Level", level});
}

}  // namespace Marbeck::ScriptsUIScene

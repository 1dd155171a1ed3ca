/*
 * Checks the stamina count before spending any, so a refused restart leaves both the profile and
 * the race untouched.
 */
#include "race_ui/restart.h"

#include "data/profile/player_data.h"
#include "race/flow/game_controller.h"

namespace Marbeck::ScriptsUI {

bool RestartForStamina() {
  PlayerData& profile = PlayerData::Instance();
  if (profile.GetItemNum(ItemType::Strength) < 1) return false;
  profile.ReduceItemNum(ItemType::Strength, 1);
  GameController::Instance()->RestartGame();
  return true;
}

}  // namespace Marbeck::ScriptsUI

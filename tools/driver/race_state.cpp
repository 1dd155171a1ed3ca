/*
 * Reads the player's race from the live singletons into one JSON object, afresh at each call.
 * Callers tell a running race from a waiting one by whether its time advances.
 */
#include "tools/driver/race_state.h"

#include "platform/core/enum_names.h"
#include "race/cars/car_move.h"
#include "race/cars/player_car_control.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_data.h"

namespace Marbeck {

std::optional<Json> RaceState() {
  const CarManager* race = CarManager::Instance();
  const PlayerCarControl* player = PlayerCarControl::Instance();
  // All four are checked because everything below dereferences them; if one is absent, there is no
  // race to report.
  if (!race || !player || !player->carMove || !GameData::Instance()) return std::nullopt;
  const CarMove& car = *player->carMove;
  return Json::MakeObject({{"mode", EnumName(race->gameLevelModel)},
                           {"paused", static_cast<bool>(GameData::Instance()->IsPause)},
                           {"rank", race->GetPlayerRank()},
                           {"distance", car.moveLen},
                           {"offset", car.xOffset},
                           {"speed", car.speed},
                           {"time", race->playerUseTime}});
}

}  // namespace Marbeck

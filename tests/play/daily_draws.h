#pragma once

#include "tools/driver/playthrough.h"

namespace Marbeck {

/// One of the day's draws: where it is taken, where its prize shows, and the turns that the profile counts.
struct DailyDraw {
  UISceneModuleType box;
  const char* button;
  UISceneModuleType prizeBox;
  int jewels;
  int (PlayerData::*used)();
};

/// With `MakeEveryDrawWinJewels`: thirty diamonds a spin of the wheel, twenty a hit of the egg, nine of each a day.
inline constexpr DailyDraw kDailyDraws[] = {
    {UISceneModuleType::Turnplate, "StartButton", UISceneModuleType::TurnplateAward, 30,
     &PlayerData::GetUseTurnplateTime},
    {UISceneModuleType::SmashEgg, "EggButton", UISceneModuleType::AwardItemBox, 20, &PlayerData::GetUseSmashTime}};

inline void MakeEveryDrawWinJewels(Playthrough& game) {
  game.Override("Data/TurnplateJsonData", R"({"NoMoneyProbability": [0, 0, 1], "IntervalTime": "0", "TotalTime": 9})");
  game.Override("Data/SmashEggData", R"({"IntervalTime": "0", "TotalTime": 9,
                                         "AwardItem": [{"rewardId": 2, "rewardCount": 20, "weight": 1}]})");
}

}  // namespace Marbeck

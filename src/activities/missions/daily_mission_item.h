#pragma once

#include "activities/missions/daily_mission_check_manager.h"
#include "ui/boxes/item_game.h"

namespace Marbeck::ScriptsUIScene {

/// The row of one of the day's three missions.
class DailyMissionItem : public ItemGame {
 public:
  /// `Lock` lasts while a claim is being paid.
  enum class State { Lock, Unfinished, CanGet, HasGot };

  void Init();
  void SetData(const DailyMissionDataStruct& mission);
  /// Celebrates the reward, and slides out and in again if another mission takes the row over.
  void ShowClaimed(const DailyMissionDataStruct& mission, bool hasSuccessor);

  int missionId = 0;
  State getState = State::Unfinished;

 private:
  void SetState(State state);
  void GetOnClick();
  void PlayChangeAnimation();
};

}  // namespace Marbeck::ScriptsUIScene

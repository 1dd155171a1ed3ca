#pragma once

#include "race/cars/car_move.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_data.h"
#include "race/items/create_prop_manager.h"
#include "race/props/prop_control.h"
#include "tests/play/play_test.h"
#include "ui/navigation/box_manager.h"

namespace Marbeck {

/// A fixture for the race's interface, with short cuts to the ways in which a race can end.
class RacePlayTest : public PlayTest {
 protected:
  static constexpr int kEndless = 0;
  static constexpr int kRankLevel = 6;
  static constexpr int kTimedLevel = 7;
  static constexpr int kWeedoutLevel = 5;

  static CarManager& Race() { return *CarManager::Instance(); }
  static GameData& Data() { return *GameData::Instance(); }
  static CarMove& Car() { return *Race().playerCarMove; }
  static PropControl& Props() { return *Car().propCon; }

  /// Starts a race on an empty road, where nothing happens that the test doesn't cause.
  void StartQuietRace(int level) {
    StartRace(level);
    CreatePropManager::Instance()->Object().SetActive(false);
  }
  static void CrossTheLine(CarMove& car) { car.moveLen = Race().totalPathLen + 1; }
  static void LeaveSeconds(float seconds) { Race().totalUseTime = Race().playerUseTime + seconds; }
  void RunOutOfTime() {
    LeaveSeconds(0);
    Until(GameReborn);
  }
};

}  // namespace Marbeck

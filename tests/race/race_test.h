#pragma once

#include "platform/core/assets.h"
#include "race/cars/car_move.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_controller.h"
#include "race/flow/game_data.h"
#include "race/props/prop_control.h"
#include "race/road/road_path_manager.h"
#include "tests/support/runtime_test.h"
#include "tools/autopilot/headless_race.h"

namespace Marbeck {

/// The level that a test races on: a wide ring with the shipped heroes and props.
struct TestCourse {
  std::string mode = "Rank";
  std::string opponents = "201|301|401|501";
  int laps = 1;
  int useTime = 10;
  int minRank = 3;
  /// What the start group holds, each item as "name^offset*0*distance^^^otherInfo". It ends 100 km on.
  std::vector<std::string> items;
  /// Other groups as "id,items" lines, and the level's list of groups.
  std::string groups;
  /// The items of the bonus group; empty leaves it out.
  std::string bonusGroup = "CoinProp^15*0*10^";
  std::string groupIds = "1";
  std::string roadId = "1";
  int level = 1;
  int heroId = 101;
  /// How many courses the endless run draws from, all of them on road 1.
  int endlessCourses = 1;
};

/// Runs a headless race that nobody steers, and notes what it tells its presenters.
class RaceTest : public RuntimeTest {
 protected:
  /// Starts in a fresh runtime.
  void Start(const TestCourse& course = {});
  /// Runs whole frames of exactly one fixed step each.
  void RunSteps(int count);

  /// Sets the car down there at its top speed.
  static CarMove& Put(int index, float moveLen, float xOffset);
  /// The same, but it stays there.
  static CarMove& Park(int index, float moveLen, float xOffset);
  static CarMove& Traffic();
  /// How many objects with that component are out.
  template <class T>
  static int Count() {
    return static_cast<int>(Scene::FindComponents<T>().size());
  }
  int Told(std::string_view what) const { return static_cast<int>(std::ranges::count(told, what)); }

  static CarManager& Race() { return *CarManager::Instance(); }
  static GameController& Flow() { return *GameController::Instance(); }
  static GameData& Data() { return *GameData::Instance(); }
  static RoadPathManager& Road() { return *RoadPathManager::Instance(); }
  static CarMove& Car(int index) { return *Race().carMoveList.at(index); }
  static CarMove& Player() { return Car(0); }
  static PropControl& Props(int index = 0) { return *Car(index).propCon; }

  std::vector<std::string> told;
  /// What the last box asked to have called when it is done.
  std::function<void()> boxCallback;
};

}  // namespace Marbeck

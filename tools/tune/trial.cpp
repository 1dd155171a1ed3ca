/*
 * Plays a single race without a window and collects its outcome from the game's own singletons,
 * and works out how far a sum of coins carries the first hero.
 */
#include "tools/tune/trial.h"

#include "data/tables/model_data.h"
#include "platform/core/runtime.h"
#include "race/cars/car_move.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_data.h"
#include "race/road/road_path_manager.h"

namespace Marbeck {
namespace {

constexpr double kLongestRaceSeconds = 3600;

RuntimeOptions QuietOptions(const std::filesystem::path& dataDirectory, std::uint64_t seed = 1) {
  return {.dataDirectory = dataDirectory,
          .flushToDisk = false,
          .deviceId = "zephyrun-tune",
          .seed = seed,
          .printedLogLevel = LogLevel::Error};
}

}  // namespace

TrialResult PlayTrial(const TrialSetUp& setUp, const std::filesystem::path& dataDirectory) {
  // Declared before the race, so it is destroyed after it and is still there while the result is
  // read.
  const Runtime runtime(QuietOptions(dataDirectory, setUp.seed));
  HeadlessRace race(setUp.level, setUp.heroId);
  race.isAutopilotOn = setUp.isAutopilotOn;
  race.autopilot.reactionSeconds = setUp.reactionSeconds;
  race.RunToEnd(kLongestRaceSeconds);

  const CarManager& manager = *CarManager::Instance();
  return {.isWin = GameData::Instance()->IsWin,
          .rank = manager.GetPlayerRank(),
          .seconds = manager.playerUseTime,
          .laps = manager.playerCarMove->moveLen / RoadPathManager::Instance()->pathLen,
          .coins = GameData::Instance()->curCoin,
          .missions = race.JudgeMissions()};
}

int AffordableHeroId(int coins, const std::filesystem::path& dataDirectory) {
  const Runtime runtime(QuietOptions(dataDirectory));
  const ModelData& heroes = ModelData::Instance();
  int id = TrialSetUp{}.heroId;
  // Ids of one hero's levels are consecutive: from 101, a maximum of 5 levels ends at 105.
  const int lastId = id + heroes.GetMaxLevel(id) - 1;
  // Buys levels in order and stops at the first that is too dear or not paid in coins. With costs
  // of 100 and 300, 250 coins buy one level and leave 150. Testing the id first keeps the lookups
  // within the hero's levels.
  while (id < lastId && heroes.GetUpgradeCostType(id + 1) == "Coin" && heroes.GetUpgradeCost(id + 1) <= coins) {
    coins -= heroes.GetUpgradeCost(++id);
  }
  return id;
}

}  // namespace Marbeck

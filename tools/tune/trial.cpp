#include "tools/tune/trial.h"

#include "data/tables/level_data.h"
#include "data/tables/model_data.h"
#include "platform/core/runtime.h"
#include "race/cars/car_move.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_data.h"
#include "race/road/road_path_manager.h"
#include "tools/autopilot/headless_race.h"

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

MissionResult Judge(MissionType type, int target) {
  const GameData& data = *GameData::Instance();
  const CarManager& race = *CarManager::Instance();
  const auto atLeast = [&](int count) { return MissionResult{type, target, float(count), count >= target}; };
  const auto below = [&](int count) { return MissionResult{type, target, float(count), count < target}; };
  // clang-format off
  switch (type) {
    case MissionType::LimitTime: return {type, target, race.playerUseTime, race.playerUseTime <= race.totalUseTime};
    case MissionType::Ranking: return {type, target, float(data.rank()), data.rank() <= target};
    case MissionType::Coin: return atLeast(data.curCoin);
    case MissionType::Crash: return below(data.crashCount);
    case MissionType::Item: return atLeast(data.itemUseCount);
    case MissionType::BeHitByItem: return below(data.beHitCount);
    case MissionType::SpeedUp: return atLeast(data.speeedUpCount);
    case MissionType::CrashCar: return atLeast(data.crashCarCount);
  }
  // clang-format on
  return {};
}

}  // namespace

TrialResult PlayTrial(const TrialSetUp& setUp, const std::filesystem::path& dataDirectory) {
  const Runtime runtime(QuietOptions(dataDirectory, setUp.seed));
  HeadlessRace race(setUp.level, setUp.heroId);
  race.isAutopilotOn = setUp.isAutopilotOn;
  race.autopilot.reactionSeconds = setUp.reactionSeconds;
  race.RunToEnd(kLongestRaceSeconds);

  const CarManager& manager = *CarManager::Instance();
  TrialResult result{.isWin = GameData::Instance()->IsWin,
                     .rank = manager.GetPlayerRank(),
                     .seconds = manager.playerUseTime,
                     .laps = manager.playerCarMove->moveLen / RoadPathManager::Instance()->pathLen,
                     .coins = GameData::Instance()->curCoin};
  if (setUp.level == HeadlessRace::kEndless) return result;
  const std::vector<int> ids = LevelData::Instance().GetMissionIdList(setUp.level);
  const std::vector<int> targets = LevelData::Instance().GetMissionNumList(setUp.level);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    result.missions.push_back(Judge(MissionData::Instance().GetMissionType(ids[i]), targets.at(i)));
  }
  return result;
}

int AffordableHeroId(int coins, const std::filesystem::path& dataDirectory) {
  const Runtime runtime(QuietOptions(dataDirectory));
  const ModelData& heroes = ModelData::Instance();
  int id = TrialSetUp{}.heroId;
  const int lastId = id + heroes.GetMaxLevel(id) - 1;
  while (id < lastId && heroes.GetUpgradeCostType(id + 1) == "Coin" && heroes.GetUpgradeCost(id + 1) <= coins) {
    coins -= heroes.GetUpgradeCost(++id);
  }
  return id;
}

}  // namespace Marbeck

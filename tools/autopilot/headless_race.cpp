/*
 * Runs a race from its simulation template with no display. The constructor registers the
 * components, supplies the winning rank, writes the hero and the level into the player profile,
 * instantiates the race and gives the start signal. From then on each frame lets the autopilot act
 * before the runtime advances, and its decisions come back through Steer and UseHeldProp to the
 * player's car. Results are read from the CarManager and GameData singletons, so they describe
 * whatever race the current runtime holds.
 */
#include "tools/autopilot/headless_race.h"

#include "data/profile/player_data.h"
#include "data/tables/level_data.h"
#include "platform/components.h"
#include "platform/core/component_registry.h"
#include "platform/core/runtime.h"
#include "platform/core/templates.h"
#include "race/cars/car_move.h"
#include "race/components.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_controller.h"
#include "race/flow/game_data.h"
#include "race/presenters/race_bookkeeping.h"
#include "race/props/prop_control.h"

namespace Marbeck {
namespace {

/// Stands in for the mission board: the place that wins is the target of the level's ranking mission.
class RankMission : public RaceMissions {
 public:
  // Without a ranking mission, and in the endless run, minRank_ keeps its default. If a level
  // lists several, the last one counts.
  explicit RankMission(int level) {
    if (level == HeadlessRace::kEndless) return;
    const std::vector<int> ids = LevelData::Instance().GetMissionIdList(level);
    const std::vector<int> targets = LevelData::Instance().GetMissionNumList(level);
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (MissionData::Instance().GetMissionType(ids[i]) == MissionType::Ranking) minRank_ = targets.at(i);
    }
  }

  int MinRank() override { return minRank_; }

 private:
  int minRank_ = kDefaultMinRank;
};

// Counts to reach pass on equality, counts to stay under don't: with a target of 3, three coins
// meet a Coin mission while three crashes fail a Crash mission. LimitTime compares with the race's
// own limit and passes `target` through only for the report.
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

HeadlessRace::HeadlessRace(int level, int heroId) : level_(level) {
  RegisterPlatformComponents(Service<ComponentRegistry>());
  RegisterRaceComponents(Service<ComponentRegistry>());
  Provide<RaceMissions, RankMission>(level);

  // Written before the template is instantiated, so that whatever reads the profile while starting
  // up finds this choice.
  PlayerData& profile = PlayerData::Instance();
  profile.SetSelectedModel(heroId);
  profile.SetGameMode(level == kEndless ? GameMode::WuJin : GameMode::Level);
  if (level != kEndless) profile.SetSelectedLevel(level);
  // Past the tutorial, which would pause the race for a guide that isn't there.
  constexpr int kFirstLevelWithoutLessons = 3;
  profile.SetCurrentChallengeLevel(kFirstLevelWithoutLessons);

  Templates::Instantiate("Race/Simulation");
  // Gives the new objects one frame before the start signal. isAutopilotOn already has its default
  // here, so the autopilot is driven in this frame too.
  RunFrame();
  GameController::Instance()->StartGo();
}

void HeadlessRace::RunFrame() {
  if (isAutopilotOn) autopilot.Drive();
  Runtime::Current().Frame(kFrameSeconds);
}

bool HeadlessRace::RunToEnd(double seconds) {
  // IsOver is asked before each frame and once more at the end: a finished race runs no further
  // frame, and one that ends on the last frame allowed still counts.
  for (; seconds > 0 && !IsOver(); seconds -= kFrameSeconds) RunFrame();
  return IsOver();
}

bool HeadlessRace::IsOver() const {
  const CarManager& race = *CarManager::Instance();
  return race.isFinish || race.finalRank != 0;
}

std::vector<MissionResult> HeadlessRace::JudgeMissions() const {
  if (level_ == kEndless) return {};
  const std::vector<int> ids = LevelData::Instance().GetMissionIdList(level_);
  const std::vector<int> targets = LevelData::Instance().GetMissionNumList(level_);
  std::vector<MissionResult> missions;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    missions.push_back(Judge(MissionData::Instance().GetMissionType(ids[i]), targets.at(i)));
  }
  return missions;
}

void HeadlessRace::Steer(Steering steering) {
  CarMove& car = *CarManager::Instance()->playerCarMove;
  // Both flags are written on each call, so left and right are never held together and any other
  // steering releases both.
  car.isTurnLeft = steering == Steering::Left;
  car.isTurnRight = steering == Steering::Right;
}

void HeadlessRace::UseHeldProp() {
  CarManager::Instance()->playerCarMove->propCon->UseCurProp();
}

}  // namespace Marbeck

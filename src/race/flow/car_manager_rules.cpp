/*
 * Decides when a race ends and whether the player has won. The fixed step calls ApplyModeRule
 * after advancing the clock, and the mode picks the one rule that runs. EndRace and TimeOutIfLate
 * set isFinish, which stops further steps; after a time-out, Reborn can clear it again.
 */
#include "data/tables/wu_jing_data.h"
#include "race/cars/car_move.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_controller.h"
#include "race/presenters/race_bookkeeping.h"
#include "race/presenters/race_hud.h"
#include "race/props/prop_control.h"
#include "race/road/road_path_manager.h"

namespace Marbeck::ScriptsGameScene {
namespace {

/// Being eliminated still wins with this many cars left, the player's included.
constexpr std::size_t kWeedoutPodium = 3;

}  // namespace

void CarManager::ApplyModeRule() {
  switch (gameLevelModel) {
    case GameLevelModel::Rank:
      return RankFinishers(Service<RaceMissions>().MinRank());
    case GameLevelModel::DualMeet:
      return RankFinishers(1);
    case GameLevelModel::Weedout:
      return WeedOutLastCar();
    case GameLevelModel::LimitTime:
      return CheckTimeLimit();
    case GameLevelModel::WuJing:
      return CheckEndlessLap();
  }
}

// Erasing a car from contenders_ makes it count only once, since a car already gone yields 0 and
// is skipped. With five cars the first finisher leaves four, so its place is 5 - 4 = 1. The race
// goes on after the player finishes, until the list is empty.
void CarManager::RankFinishers(int worstWinningPlace) {
  for (CarMove* car : carMoveList) {
    if (car->moveLen < totalPathLen || std::erase(contenders_, car) == 0) continue;
    const auto place = std::ssize(carMoveList) - std::ssize(contenders_);
    if (car->isPlayer) GameController::Instance()->FinishGame(place <= worstWinningPlace);
  }
  isFinish = contenders_.empty();
}

// With an interval of 30 seconds, cars drop out at 30, 60 and 90. A sole survivor must be the
// player, because the player's own elimination returns earlier.
void CarManager::WeedOutLastCar() {
  if (playerUseTime < totalUseTime) return;
  totalUseTime += weedoutTime_;
  CarMove* last = std::ranges::min(contenders_, {}, &CarMove::moveLen);
  if (last->isPlayer) return EndRace(contenders_.size() <= kWeedoutPodium);

  last->propCon->LeaveRace();
  last->Object().SetActive(false);
  Service<RaceFeedback>().ShowWeedOut(last->carId);
  std::erase(contenders_, last);
  if (contenders_.size() <= 1) EndRace(true);
}

void CarManager::CheckTimeLimit() {
  // Tested before the clock, so crossing the line in the very step when time runs out still wins.
  if (playerCarMove->moveLen >= totalPathLen) return EndRace(true);
  TimeOutIfLate();
}

void CarManager::CheckEndlessLap() {
  if (playerCarMove->moveLen < totalPathLen) return TimeOutIfLate();
  const RoadPathManager& road = *RoadPathManager::Instance();
  const auto& courses = WuJingScenepathData::Instance();
  // With 60 seconds at first, 2 off per lap and a minimum of 40, the first completed lap grants
  // 58, and from the tenth on it stays at 40. The new deadline counts from now, so time left over
  // is lost.
  const float reduction = courses.GetReduceTime(road.wujinPathId) * static_cast<float>(wujinCircleCount);
  const float allowance =
      std::max(courses.GetInitTime(road.wujinPathId) - reduction, courses.GetMinTime(road.wujinPathId));
  totalPathLen += road.pathLen;
  totalUseTime = playerUseTime + allowance;
  ++wujinCircleCount;
}

void CarManager::EndRace(bool isWin) {
  isFinish = true;
  GameController::Instance()->FinishGame(isWin);
}

void CarManager::TimeOutIfLate() {
  if (playerUseTime <= totalUseTime) return;
  isFinish = true;
  GameController::Instance()->Dead();
}

}  // namespace Marbeck::ScriptsGameScene

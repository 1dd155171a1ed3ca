/*
 * Advances a running race from the fixed step: first the clock, then the mode's rule, the warning
 * about the car behind and the opponents' top speeds. Standings and distances all come from
 * moveLen, the length a car has driven, so ranks, neighbours and balancing agree. The step needs
 * playerCarMove, which the set-up fills at the first frame.
 */
#include "race/flow/car_manager.h"

#include "platform/core/time.h"
#include "race/cars/car_move.h"
#include "race/flow/game_data.h"
#include "race/flow/race_time.h"
#include "race/presenters/race_hud.h"
#include "race/props/prop_control.h"

namespace Marbeck::ScriptsGameScene {
namespace {

constexpr float kRebornSeconds = 20;
constexpr float kNearestTipGap = 5;
constexpr float kTipsMinDistance = 100;
constexpr int kStepsBetweenBalancing = 40;
// How much slower than the player a car far ahead may drive, and how much faster one far behind.
constexpr float kSpeedUpChangeValue = 20;
constexpr float kSpeedDownChangeValue = 70;

}  // namespace

void CarManager::OnFixedStep() {
  if (IsRacePaused() || isFinish) return;
  // The set-up has logged why it failed; a race that can't end on its own would hold the player forever.
  if (!isStart) return EndRace(false);
  playerUseTime += Time::kFixedStep;
  ApplyModeRule();
  ShowCarBehind();
  BalanceSpeeds();
}

int CarManager::GetPlayerRank() const {
  const auto isAhead = [this](const CarMove* car) { return car->moveLen > playerCarMove->moveLen; };
  return 1 + static_cast<int>(std::ranges::count_if(carMoveList, isAhead));
}

std::vector<CarMove*> CarManager::GetCarMoveSortList() const {
  std::vector<CarMove*> cars(carMoveList.begin(), carMoveList.end());
  std::ranges::sort(cars, {}, &CarMove::moveLen);
  return cars;
}

// The sorted list runs from the last car to the leader, so the first `count` cars beyond `car` are
// the nearest. Cars exactly level with it are left out.
std::vector<CarMove*> CarManager::GetPreCarList(const CarMove& car, int count) const {
  std::vector<CarMove*> ahead;
  for (CarMove* other : GetCarMoveSortList()) {
    if (other->moveLen > car.moveLen && std::ssize(ahead) < count) ahead.push_back(other);
  }
  return ahead;
}

// Compares gaps in both directions, so the result may be ahead or behind. The empty check must
// come first because std::ranges::min needs at least one element.
CarMove* CarManager::GetNearestCar(const CarMove& car) const {
  const std::vector<CarMove*> others = GetOtherCars(car);
  if (others.empty()) return nullptr;
  return std::ranges::min(others, {}, [&](const CarMove* other) { return std::abs(other->moveLen - car.moveLen); });
}

std::vector<CarMove*> CarManager::GetOtherCars(const CarMove& car) const {
  std::vector<CarMove*> others(carMoveList.begin(), carMoveList.end());
  std::erase(others, &car);
  return others;
}

void CarManager::SetFinalRank() {
  finalRank = GetPlayerRank();
  GameData::Instance()->SetRank(finalRank);
}

// Clearing isFinish lets the fixed step work again after a time-out. The 20 seconds are added to
// the old limit, so a limit of 60 becomes 80.
void CarManager::Reborn() {
  isFinish = false;
  totalUseTime += kRebornSeconds;
  playerCarMove->propCon->UsePropByType(PropType::SpeedUp);
  Service<RaceHud>().ShowItemCooldowns();
}

void CarManager::ShowCarBehind() const {
  const CarMove* chaser = nullptr;
  for (const CarMove* car : carMoveList) {
    if (car->moveLen < playerCarMove->moveLen && (!chaser || car->moveLen > chaser->moveLen)) chaser = car;
  }
  // Without a chaser the gap is 0, which takes the early return below, so chaser isn't null where
  // its fields are read.
  const float gap = chaser ? playerCarMove->moveLen - chaser->moveLen : 0;
  if (gap <= kNearestTipGap || gap >= kTipsMinDistance) return Service<RaceHud>().HideOpponentTips();
  const float xPercent = (playerCarMove->xOffset - chaser->xOffset) / CarMove::maxXOffset + 0.5f;
  Service<RaceHud>().ShowOpponentTips(chaser->carId, xPercent, gap);
}

// Acts on every 40th step. With a margin of 150 and the player at 1000 with speed 100, a car at
// 1200 is capped at 80 and one at 800 may reach 170. Cars within the margin get origMaxSpeed back,
// except while boosted, so that a boost's higher limit isn't cut short.
void CarManager::BalanceSpeeds() {
  if (++changeSpeedCal_ < kStepsBetweenBalancing) return;
  changeSpeedCal_ = 0;
  const CarMove& player = *playerCarMove;
  for (CarMove* car : GetOtherCars(player)) {
    if (car->moveLen > player.moveLen + aheadSpeedDownDis_) {
      car->maxSpeed = std::max(player.speed - kSpeedUpChangeValue, 0.0f);
    } else if (car->moveLen < player.moveLen - aheadSpeedDownDis_) {
      car->maxSpeed = player.speed + kSpeedDownChangeValue;
    } else if (!car->propCon->IsBoosted()) {
      car->maxSpeed = car->origMaxSpeed;
    }
  }
}

}  // namespace Marbeck::ScriptsGameScene

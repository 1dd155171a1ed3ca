/*
 * Trips cars on a peel that spares its owner for a while, and sends up a bolt that recycles itself
 * when its rise ends.
 */
#include "race/weapons/hazards.h"

#include "platform/core/tween.h"
#include "race/cars/car_move.h"
#include "race/flow/race_time.h"
#include "race/props/prop_control.h"

namespace Marbeck::ScriptsGameScene {
namespace {

constexpr float kOwnerSparedSeconds = 3;
constexpr float kBoltHeight = 15;
constexpr float kBoltSeconds = 0.5f;

}  // namespace

Routine BananaBehaviour::IECheck() {
  // A pooled peel can still hold true from its last use, so each enabling starts the grace period
  // afresh.
  isPlayerCanHit_ = false;
  co_await WaitRaceSeconds(kOwnerSparedSeconds);
  isPlayerCanHit_ = true;
}

void BananaBehaviour::OnTouchOwner() {
  if (isPlayerCanHit_) Trip(*Owner().carMove);
}

void BananaBehaviour::Trip(CarMove& car) {
  car.propCon->SlipHit();
  Owner().ReportHit(PropType::BananaPeel);
  // Recycling on the first slip means one peel trips one car.
  Recycle();
}

void LightingBehaviour::Show() {
  Tweens::LocalMoveY(Object(), kBoltHeight, kBoltSeconds).SetEase(Ease::Linear).OnComplete([this] { Recycle(); });
}

}  // namespace Marbeck::ScriptsGameScene

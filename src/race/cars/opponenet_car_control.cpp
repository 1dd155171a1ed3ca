/*
 * Steers a computer-driven car sideways along the road. CarManager calls Init once the car has its
 * data and grid offset. From then on a timed routine and a forward look in the fixed step both
 * lead to ChangeOffsetRand, and both hold back while isChangeXOffset is set, so that they don't
 * interrupt a swerve under way.
 */
#include "race/cars/opponenet_car_control.h"

#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/text/numbers.h"
#include "race/cars/car_move.h"
#include "race/presenters/race_effects.h"
#include "race/props/prop_control.h"

namespace Marbeck::ScriptsGameScene {
namespace {

constexpr float kSettleSeconds = 6;
constexpr float kMinSecondsInLane = 3;
constexpr float kMaxSecondsInLane = 6;
constexpr int kStepsBetweenLooks = 4;
constexpr float kRayCheckUpOffset = 0.8f;
constexpr float kForwardRaySpread = 0.7f;
constexpr float kForwardRayLength = 10;
constexpr float kSideRayLength = 5;
constexpr int kMinSwerveMetres = 2;
constexpr int kMaxSwerveMetres = 4;

}  // namespace

void OpponenetCarControl::Describe(Fields& fields) {
  fields("isDebug", isDebug_);
}

void OpponenetCarControl::Init() {
  carMove_ = Get<CarMove>();
  carMove_->propCon->Init();
  Service<RaceEffects>().InitCar(*carMove_);
  StartRoutine(IERandomChangeOffset());
  carMove_->StartRun();
}

// The first random swerve comes 9 to 12 seconds after Init: 6 to settle, then a wait of 3 to 6.
Routine OpponenetCarControl::IERandomChangeOffset() {
  co_await WaitSeconds(kSettleSeconds);
  while (true) {
    co_await WaitSeconds(Random::Range(kMinSecondsInLane, kMaxSecondsInLane));
    if (!carMove_->isChangeXOffset) ChangeOffsetRand();
  }
}

void OpponenetCarControl::CheckForwadCar() {
  // Counts 1 to 3 return here and the fourth goes on, so the rays are cast on every fourth fixed
  // step.
  if (++checkForwarCount_ < kStepsBetweenLooks) return;
  checkForwarCount_ = 0;
  if (carMove_->isChangeXOffset) return;
  const auto seesCar = [this](float sideways) {
    return Physics::Raycast(RayOrigin() + Object().Right() * sideways, Object().Forward(), kForwardRayLength,
                            MaskOf(LayerIndex(NamedLayer::ItemCar)));
  };
  if (seesCar(-kForwardRaySpread) || seesCar(kForwardRaySpread)) ChangeOffsetRand();
}

void OpponenetCarControl::ChangeOffsetRand() {
  const bool isRightBlocked = Physics::Raycast(RayOrigin(), Object().Right(), kSideRayLength);
  const bool isLeftBlocked = Physics::Raycast(RayOrigin(), -Object().Right(), kSideRayLength);
  const auto metres = static_cast<float>(Random::Range(kMinSwerveMetres, kMaxSwerveMetres + 1));
  if (isDebug_) Log::Info("checkOffsetRand {} {}", FormatBool(isLeftBlocked), FormatBool(isRightBlocked));
  if (isRightBlocked && isLeftBlocked) return;
  // A positive offset lies to the left: from 9, a swerve of 3 metres leads to 12 on the left or 6
  // on the right. One blocked side forces the other, and chance decides when both are free.
  const bool goesLeft = isRightBlocked || (!isLeftBlocked && Random::Value() > 0.5f);
  carMove_->ChangeOffsetTo(carMove_->xOffset + (goesLeft ? metres : -metres), false);
}

Vec3 OpponenetCarControl::RayOrigin() const {
  return Object().Position() + kUp * kRayCheckUpOffset;
}

}  // namespace Marbeck::ScriptsGameScene

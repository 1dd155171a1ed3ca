/*
 * Decides what a car does when its collider touches another car's. Cars that are about level step
 * aside; a car that runs into one ahead either throws it off the road, if it is traffic, or pushes
 * it on and loses speed itself. Sideways moves go through ChangeOffsetTo as locked changes, so
 * steering can't undo them.
 */
#include "platform/physics/box_collider.h"
#include "race/cars/car_move.h"
#include "race/flow/game_data.h"
#include "race/items/normal_car_item.h"
#include "race/presenters/race_audio.h"
#include "race/presenters/race_effects.h"

namespace Marbeck::ScriptsGameScene {
namespace {

/// A car more than this far ahead was hit from behind.
constexpr float kRearEndGap = 1;
constexpr float kFullSpeedTolerance = 0.1f;
constexpr float kSpeedKeptAfterRamming = 0.8f;
constexpr float kPushSpeed = 20;
constexpr float kShareOfPushedSpeed = 0.6f;
constexpr float kSideStep = 2;
constexpr float kSideStepFromInvincible = 3.3f;
constexpr float kNoseMetres = 3;
constexpr float kFlankMetres = 1.8f;

}  // namespace

CarMove* CarMove::Of(const BoxCollider& collider) {
  return collider.Object().Tag() == "ItemCar" ? collider.Get<CarMove>() : nullptr;
}

void CarMove::OnTouch(BoxCollider& collider) {
  CarMove* other = Of(collider);
  if (!other || !isRunning) return;
  // The gap is negative when the other car is behind, so a car that is hit from behind also ends
  // up here: at 100 m, a car at 100.5 or 95 means a side step, one at 103 a rear-end hit.
  if (other->moveLen - moveLen <= kRearEndGap) return SideStep(*other);

  const bool isAtFullSpeed = std::abs(speed - maxSpeed) < kFullSpeedTolerance;
  if (other->IsTraffic() && (IsInvincible() || isAtFullSpeed)) {
    BlowAway(*other);
  } else {
    Push(*other);
  }
  ShowBump(Object().Forward() * kNoseMetres);
}

void CarMove::BlowAway(CarMove& traffic) {
  traffic.ExplodeCar();
  if (!IsInvincible()) speed *= kSpeedKeptAfterRamming;
  if (!isPlayer) return;
  PlayRaceSound(SoundName::CarCrashFly);
  GameData::Instance()->crashCarCount += 1;
  traffic.Get<NormalCarItem>()->AddCoinByID();
}

void CarMove::Push(CarMove& other) {
  other.speed += kPushSpeed;
  // Uses the other car's speed after the push: from 30 it goes to 50, which leaves this car 30.
  if (!IsInvincible()) speed = other.speed * kShareOfPushedSpeed;
  ChangeOffsetTo(xOffset < other.xOffset ? xOffset - kSideStep : xOffset + kSideStep, true);
  if (isPlayer) GameData::Instance()->crashCount += 1;
  if (isPlayer || other.isPlayer) PlayRaceSound(SoundName::CarCrash);
}

void CarMove::SideStep(const CarMove& other) {
  // Exactly in line, neither side leads away from the other car.
  if (xOffset == other.xOffset) return;
  const float leftward = xOffset < other.xOffset ? -1.0f : 1.0f;
  ChangeOffsetTo(xOffset + leftward * (other.IsInvincible() ? kSideStepFromInvincible : kSideStep), true);
  // A car that steps left was touched on its right, so the effect goes to the flank opposite the
  // step.
  ShowBump(Object().Right() * (leftward * kFlankMetres));
}

void CarMove::ShowBump(Vec3 offset) {
  const Vec3 position = Object().Position();
  Service<RaceEffects>().PlayEffect(SceneEffect::Explosion, position + Object().Up() + offset, &Object());
  Service<RaceEffects>().ExplosionFx(position);
}

}  // namespace Marbeck::ScriptsGameScene

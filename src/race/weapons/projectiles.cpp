/*
 * Flies missiles and shells by advancing moveLen in fixed steps and asking RoadPathManager for the
 * place at that distance and xOffset. A Launch hands over to TakeOff, after which OnFixedStep
 * calls FlyAlongRoad until a hit or the range limit recycles the weapon. The missile also steers
 * xOffset towards a lane and leaves the road line to close in on a near target, while the shell
 * keeps its lane. The owner must be set before launch, since its speed is the starting speed.
 */
#include "race/weapons/projectiles.h"

#include "platform/core/fields.h"
#include "platform/core/time.h"
#include "platform/core/tween.h"
#include "race/cars/car_move.h"
#include "race/flow/game_data.h"
#include "race/flow/race_time.h"
#include "race/presenters/race_hud.h"
#include "race/props/prop_control.h"
#include "race/road/road_path_manager.h"

namespace Marbeck::ScriptsGameScene {
namespace {

using Time::kFixedStep;

// Added once a fixed step, not once a second.
constexpr float kAccelerationPerStep = 2;
constexpr float kTurnRate = 10;

constexpr float kMissileMaxSpeed = 200;
constexpr float kMissileMaxLen = 300;
constexpr float kHomingDistance = 20;
constexpr float kHomingRate = 40;
constexpr float kChaseLaneRate = 10;
constexpr float kKeepLaneRate = 8;
constexpr float kMissileEffectRadius = 5;
constexpr float kMissileBlastHeight = 0.3f;

constexpr float kShellMaxLen = 400;
constexpr float kShellHalfTurnSeconds = 0.5f;
constexpr float kShellBurstHeight = 3;

}  // namespace

void Projectile::TakeOff(float len, float offset) {
  // moveLen keeps growing past the end of a lap, so the range is a plain difference: a missile
  // that starts at 380 is recycled beyond 680.
  startLen_ = moveLen = len;
  xOffset = offset;
  speed = Owner().carMove->speed;
  const RoadPathManager& road = *RoadPathManager::Instance();
  Object().SetPosition(road.GetPointByLen(moveLen, xOffset));
  Object().SetRotation(road.GetRotationByLen(moveLen, xOffset));
}

void Projectile::FlyAlongRoad(float maxSpeed, float maxLen) {
  // The cap works at once in both cases: 199 rises to 200 under a cap of 200, and 230 drops to it.
  speed = std::min(speed + kAccelerationPerStep, maxSpeed);
  moveLen += speed * kFixedStep;
  const RoadPathManager& road = *RoadPathManager::Instance();
  const Vec3 position = road.GetPointByLen(moveLen, xOffset);
  // The point one unit ahead gives a heading about as long as the unit forward vector, so the
  // blend below weighs the two fairly.
  const Vec3 heading = road.GetPointByLen(moveLen + 1, xOffset) - position;
  Object().SetPosition(position);
  Object().SetRotation(LookRotation(Lerp(Object().Forward(), heading, kFixedStep * kTurnRate)));
  if (moveLen - startLen_ > maxLen) Recycle();
}

void MissileBehaviour::Launch(float len, float offset, CarMove* target, float mOffset) {
  targetCarMove_ = target;
  mOffset_ = mOffset;
  TakeOff(len, offset);
}

void MissileBehaviour::OnFixedStep() {
  if (IsRacePaused()) return;
  // A target that has gone inactive is forgotten for good, and from then on the missile behaves as
  // one launched without a target.
  if (targetCarMove_ && !targetCarMove_->IsActive()) targetCarMove_ = nullptr;
  if (targetCarMove_) {
    const Vec3 target = targetCarMove_->Object().Position();
    const float distance = glm::distance(Object().Position(), target);
    // Close to the target the missile covers a share of the remaining gap each step instead of
    // following the road. moveLen and speed stand still meanwhile, so this stretch does not use up
    // range.
    if (distance > 0 && distance < kHomingDistance) {
      return Object().SetPosition(Lerp(Object().Position(), target, kFixedStep * kHomingRate));
    }
    xOffset = Lerp(xOffset, targetCarMove_->xOffset, kFixedStep * kChaseLaneRate);
  } else {
    // Without a target the lane eases towards the offset given at launch.
    xOffset = Lerp(xOffset, mOffset_, kFixedStep * kKeepLaneRate);
  }
  FlyAlongRoad(kMissileMaxSpeed, kMissileMaxLen);
}

void MissileBehaviour::OnTouchRival(CarMove& rival) {
  // Rivals other than the target do not set the missile off, though the blast can still catch
  // them.
  if (&rival == targetCarMove_) Explode();
}

void MissileBehaviour::OnTouchTraffic(CarMove& /*traffic*/) {
  // With a target, the missile passes through traffic and saves its blast.
  if (!targetCarMove_) Explode();
}

void MissileBehaviour::Explode() {
  const Vec3 position = Object().Position();
  Service<RaceEffects>().PlayEffect(SceneEffect::MissileBlast, position + kUp * kMissileBlastHeight, nullptr);
  Service<RaceEffects>().BaozhaFx(position);
  for (CarMove* car : CarsWithin(kMissileEffectRadius)) {
    if (car->IsTraffic()) {
      Strike(*car);
    } else if (!IsOwner(*car)) {
      // Only the player's missile carries the extra stun; the others pass 0.
      car->propCon->MissileHit(Owner().isPlayer ? GameData::Instance()->PlayerMissileStunAfterFlip : 0);
      Owner().ReportHit(PropType::Missile);
    }
  }
  Owner().PlayOwnSound(SoundName::MissileExplode);
  Recycle();
}

void TurtleShellBehaviour::Describe(Fields& fields) {
  fields("shellType", shellType_);
  fields.Required("shellTrans", shellTrans_);
}

void TurtleShellBehaviour::Launch(float len, float offset, float maxSpeed) {
  // A car that waits for the field has a cap of 0, and its shell must still get away.
  maxSpeed_ = std::max(maxSpeed, Owner().carMove->origMaxSpeed);
  TakeOff(len, offset);
  // Killing the spin can leave a pooled shell at any angle, so each launch starts from the same
  // pose.
  shellTrans_->SetLocalRotation(kNoRotation);
  Tweens::LocalRotate(*shellTrans_, {0, 180, 0}, kShellHalfTurnSeconds).SetLoops(Tween::kEndless);
}

void TurtleShellBehaviour::OnDisabled() {
  // The spin loops without end and would otherwise go on in the pool.
  if (shellTrans_) Tweens::Kill(*shellTrans_);
}

void TurtleShellBehaviour::OnFixedStep() {
  FlyAlongRoad(maxSpeed_, kShellMaxLen);
}

void TurtleShellBehaviour::OnTouchRival(CarMove& rival) {
  // The burst reads the shell's position, so it has to come before Recycle moves the shell to the
  // pool.
  ShowBurst();
  rival.propCon->TurtleShellHit();
  Recycle();
  const PropType prop = shellType_ == ShellType::Green ? PropType::GreenTurtleShell : PropType::RedTurtleShell;
  if (rival.isPlayer) Service<RaceHud>().ShowBeHit(prop);
  // Recycle leaves the owner handle set, so reporting afterwards still reaches the launcher.
  Owner().ReportHit(prop);
}

void TurtleShellBehaviour::OnTouchTraffic(CarMove& traffic) {
  ShowBurst();
  Strike(traffic);
  Recycle();
}

void TurtleShellBehaviour::ShowBurst() {
  Service<RaceEffects>().PlayEffect(SceneEffect::Explosion, Object().Position() + kUp * kShellBurstHeight, nullptr);
  Service<RaceEffects>().ExplosionFx(Object().Position());
}

}  // namespace Marbeck::ScriptsGameScene

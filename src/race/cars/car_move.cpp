/*
 * Drives a car along the road in fixed steps. Its place is a distance along the road and an offset
 * from the centre line, which the road path turns into a world position. StartRun sets the
 * starting state; each step then steers, adjusts the speed, moves and turns the car, and last
 * shifts its offset, which the next step's position picks up. Steering and bumps share one lane
 * change, requested through ChangeOffsetTo and worked off by ChangeLane, and the drift effects
 * follow the body's yaw during it.
 */
#include "race/cars/car_move.h"

#include "data/tables/model_data.h"
#include "data/tools/id_tool.h"
#include "platform/core/fields.h"
#include "platform/core/time.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "race/flow/car_manager.h"
#include "race/flow/race_time.h"
#include "race/presenters/race_audio.h"
#include "race/presenters/race_camera.h"
#include "race/presenters/race_effects.h"
#include "race/props/prop_control.h"
#include "race/road/road_path_manager.h"

namespace Marbeck::ScriptsGameScene {
namespace {

using Time::kFixedStep;

constexpr float kBrakingFactor = 3;
constexpr float kSpeedUpFactor = 2.5f;
constexpr float kBoostFactor = 1.5f;
constexpr float kLookAheadMetres = 25;

// Steering, per step.
constexpr float kLeftRightChange = 0.6f;
constexpr float kSteerMargin = 0.5f;
constexpr float kWheelTurn = 5;
constexpr float kWheelReturn = 3;
constexpr float kMaxWheelAngle = 45;

// Sideways speeds in metres a second.
constexpr float kChangeSpeedAcc = 1;
constexpr float kMinChangeSpeed = 5;
constexpr float kMaxChangeSpeedDown = 10;
constexpr float kMaxChangeSpeedUp = 25;
constexpr float kExplodeChangeSpeed = 35;
constexpr float kFastCarSpeed = 45;
constexpr float kChangeOvershoot = 0.04f;

// The body's yaw in degrees, and degrees a second.
constexpr float kMaxChangeAngle = 40;
constexpr float kSparkAngle = 15;
constexpr float kTraceAngle = 30;
constexpr float kTurnSpeedAcc = 3;
constexpr float kTurnSpeedMin = 30;
constexpr float kTurnSpeedMax = 100;
constexpr float kRotateTimeScale = 8;

}  // namespace

void CarMove::Describe(Fields& fields) {
  fields("carType", carType);
  fields("startPosLen", startPosLen);
  fields("xOffset", xOffset);
  fields("speed", speed);
  fields("acceleration", acceleration);
  fields("maxSpeed", maxSpeed);
  fields("origMaxSpeed", origMaxSpeed);
}

void CarMove::OnCreated() {
  propCon = Get<PropControl>();
  Get<BoxCollider>()->entered.Connect(this, &CarMove::OnTouch);
}

void CarMove::SetDataById(int id) {
  const ModelData& models = ModelData::Instance();
  carId = id;
  maxSpeed = origMaxSpeed = isPlayer ? models.GetRunSpeed(id) : models.GetOppRunSpeed(id);
  acceleration = isPlayer ? models.GetAcceleration(id) : models.GetOppAcceleration(id);
}

void CarMove::StartRun() {
  roadPath_ = RoadPathManager::Instance();
  isRunning = true;
  moveLen = startPosLen;
  circleCount = 1;
  // A traffic car may have gone back to its pool in mid-air or in mid-swerve.
  if (Rigidbody* body = Get<Rigidbody>()) body->MakeKinematic();
  isChangeXOffset = false;
  change_ = {};
  changeAngle_ = 0;

  // Move takes its first heading from prePos_, so it must already hold the starting point.
  prePos_ = roadPath_->GetPointByLen(startPosLen, xOffset);
  curCenterMoveDir = roadPath_->GetPointByLen(startPosLen + 2, xOffset) - prePos_;
  Object().SetPosition(prePos_);
  Object().SetRotation(LookRotation(curCenterMoveDir));
}

float CarMove::SetMaxSpeed() {
  // Starts from the base value each time, so that boosts don't multiply one another when this is
  // called again.
  maxSpeed = origMaxSpeed;
  if (propCon->IsBoosted()) maxSpeed *= propCon->isSpeedUp ? kSpeedUpFactor : kBoostFactor;
  if (isPlayer) Service<RaceCamera>().SetSpeedUpEffect(maxSpeed > origMaxSpeed);
  return maxSpeed;
}

bool CarMove::IsInvincible() const {
  // SideStep asks this of whichever car it touches, so traffic, which has no propCon, must get an
  // answer too.
  return propCon && (propCon->isShapeShift || propCon->isMushroom || propCon->isSpeedUp || propCon->isShield);
}

int CarMove::HeroIndex() const {
  // Model types count from 1 and the table from 0. Types out of range land on the nearest end, so
  // 0 gives index 0.
  return std::clamp(IDTool::GetModelType(carId), 1, IDTool::kHeroTypeCount) - 1;
}

void CarMove::OnFixedStep() {
  if (IsRacePaused()) return;
  // Finishing stops the clock but not the car. The clock stands before the isRunning check, so
  // that time spent stunned or flipped counts.
  if (moveLen >= CarManager::Instance()->totalPathLen) isFinish = true;
  if (!isFinish) runningTime += kFixedStep;
  if (!isRunning) return;
  Steer();
  Accelerate();
  Move();
  if (isChangeXOffset) ChangeLane();
}

void CarMove::Steer() {
  // The offset grows to the left, so turning right lowers it. Each step asks for a target just
  // beyond the present offset, which keeps the lane change going for as long as the turn is held.
  // If both flags are set, right wins.
  if (isTurnRight) {
    if (xOffset <= minXOffset + kSteerMargin) return;
    ChangeOffsetTo(xOffset - kLeftRightChange, false);
    if (yMaxRotate < kMaxWheelAngle) yMaxRotate += kWheelTurn;
  } else if (isTurnLeft) {
    if (xOffset >= maxXOffset - kSteerMargin) return;
    ChangeOffsetTo(xOffset + kLeftRightChange, false);
    if (yMaxRotate > -kMaxWheelAngle) yMaxRotate -= kWheelTurn;
  } else {
    yMaxRotate -= glm::sign(yMaxRotate) * kWheelReturn;
  }
}

void CarMove::Accelerate() {
  // The change is per step, not per second. A speed above the cap, as after a push from behind,
  // falls three times as fast as it would climb: by 0.3 a step at an acceleration of 0.1.
  speed = MoveTowards(speed, maxSpeed, speed > maxSpeed ? kBrakingFactor * acceleration : acceleration);
}

void CarMove::Move() {
  moveLen += speed * kFixedStep;
  const Vec3 position = roadPath_->GetPointByLen(moveLen, xOffset);
  const float ahead = moveLen + kLookAheadMetres;
  Object().SetPosition(position);
  curCenterMoveDir = roadPath_->GetPointByLen(ahead, 0) - roadPath_->GetPointByLen(moveLen, 0);
  // The heading starts at the previous position but aims at the present offset, so that it
  // includes the sideways motion. That is why prePos_ is updated only afterwards.
  TurnBody(Normalized(roadPath_->GetPointByLen(ahead, xOffset) - prePos_));
  prePos_ = position;
  // A road of no length has no laps to count.
  if (roadPath_->pathLen > 0 && moveLen > roadPath_->pathLen * static_cast<float>(circleCount)) ++circleCount;
}

// Yaw grows while a lane change is in its first phase, at a rate that itself rises up to 100
// degrees a second, and then unwinds at the rate reached. When less than one step of it is left,
// it is set to zero and the rate starts over at 30.
void CarMove::TurnBody(Vec3 carMoveDir) {
  const float turn = turnSpeed_ * kFixedStep;
  if (isChangeXOffset && change_.isChangeSpeedUp) {
    changeAngle_ = MoveTowards(changeAngle_, change_.isLefting ? -kMaxChangeAngle : kMaxChangeAngle, turn);
    turnSpeed_ = std::min(turnSpeed_ + kTurnSpeedAcc, kTurnSpeedMax);
    ShowDrift();
  } else if (std::abs(changeAngle_) > turn) {
    changeAngle_ = MoveTowards(changeAngle_, 0, turn);
    HideDrift();
  } else {
    // Steering back may have straightened the car in mid-drift.
    if (isDriftShown_) HideDrift();
    changeAngle_ = 0;
    turnSpeed_ = kTurnSpeedMin;
    // Without yaw the body eases towards the heading, which smooths bends; the other branches set
    // the rotation outright.
    return Object().SetRotation(LookRotation(Lerp(Object().Forward(), carMoveDir, kFixedStep * kRotateTimeScale)));
  }
  Object().SetRotation(AngleAxis(changeAngle_, kUp) * LookRotation(carMoveDir));
}

void CarMove::ChangeOffsetTo(float target, bool isLock) {
  // A shove in progress refuses further shoves as well, until ChangeLane finishes it or StartRun
  // resets it.
  if (change_.isLockChange) return;
  // The change aims slightly past its target to have a stretch for slowing down: from 0 to 2,
  // targetOffsetEnd is 2.04. At the road's edge both are clamped to the same value.
  const float overshoot = xOffset < target ? kChangeOvershoot : -kChangeOvershoot;
  change_.targetOffset = std::clamp(target, minXOffset, maxXOffset);
  change_.targetOffsetEnd = std::clamp(target + overshoot, minXOffset, maxXOffset);
  change_.isLockChange = isLock;
  // changeSpeed is left as it is, so that steering, which calls this on every step, goes on
  // building it up.
  change_.isChangeSpeedUp = true;
  isChangeXOffset = true;
}

// Has two phases: speeding up until targetOffset is within one step, then slowing down until
// targetOffsetEnd is. A step is measured at the present sideways speed, so a fast change switches
// phase sooner.
void CarMove::ChangeLane() {
  const auto isWithinAStep = [this](float goal) {
    return std::abs(goal - xOffset) <= change_.changeSpeed * kFixedStep;
  };
  if (change_.isChangeSpeedUp) {
    change_.isChangeSpeedUp = !isWithinAStep(change_.targetOffset);
  } else if (isWithinAStep(change_.targetOffsetEnd)) {
    isChangeXOffset = false;
    // Also clears the lock and the speed, so the next change can begin and does so from rest.
    change_ = {};
    return;
  }

  // A shove moves at full sideways speed from start to end, with neither phase's ramp.
  if (change_.isLockChange) {
    change_.changeSpeed = kExplodeChangeSpeed;
  } else if (change_.isChangeSpeedUp) {
    const float maxChangeSpeed = speed < kFastCarSpeed ? kMaxChangeSpeedDown : kMaxChangeSpeedUp;
    change_.changeSpeed = std::min(change_.changeSpeed + kChangeSpeedAcc, maxChangeSpeed);
  } else {
    change_.changeSpeed = std::max(change_.changeSpeed - kChangeSpeedAcc, kMinChangeSpeed);
  }
  // TurnBody reads this on the next step to choose the side of the yaw.
  change_.isLefting = change_.targetOffsetEnd > xOffset;
  xOffset = MoveTowards(xOffset, change_.targetOffsetEnd, change_.changeSpeed * kFixedStep);
}

void CarMove::ShowDrift() {
  if (!isPlayer) return;
  const float angle = std::abs(changeAngle_);
  // Set even when the sparks are held back, because TurnBody relies on it to clean up if the yaw
  // reaches zero in mid-drift. Beyond 15 degrees come the sparks, beyond 30 also the trace, the
  // sound and the camera effect.
  if (angle > kSparkAngle) isDriftShown_ = true;
  if (angle > kSparkAngle && !isCarExplode && !isSliping) Service<RaceEffects>().ShowSpark(*this, curCenterMoveDir);
  if (angle <= kTraceAngle) return;
  Service<RaceEffects>().ShowTrace(*this, -curCenterMoveDir);
  if (propCon->isShapeShift) return;
  Service<RaceAudio>().SetDrifting(true);
  Service<RaceCamera>().SetSpeedUpEffect(true);
}

void CarMove::HideDrift() {
  if (!isPlayer) return;
  isDriftShown_ = false;
  Service<RaceEffects>().HideSparkAndTrace(*this);
  Service<RaceAudio>().SetDrifting(false);
  // Speed props use the same camera effect, so it must stay on while one of them lasts.
  if (!propCon->isSpeedAdd && !propCon->isSpeedUp) Service<RaceCamera>().SetSpeedUpEffect(false);
}

}  // namespace Marbeck::ScriptsGameScene

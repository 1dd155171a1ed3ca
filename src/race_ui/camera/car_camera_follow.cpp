/*
 * Drives the camera through two phases in fixed steps: an orbit round the waiting car, then the
 * chase. ShowStartAnim places the camera and starts a short delay, AdvanceOrbit turns it half a
 * circle and then switches to Follow by way of the two phase flags. Both phases read the framing
 * fields, which tweens may be changing at the same time. The car is fetched in OnFirstFrame, so
 * ShowStartAnim must not run earlier.
 */
#include "race_ui/camera/car_camera_follow.h"

#include "platform/core/fields.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/tween.h"
#include "race/cars/car_move.h"
#include "race/cars/player_car_control.h"
#include "race/presenters/race_boxes.h"

namespace Marbeck::ScriptsGameScene {
namespace {

constexpr float kOrbitDelaySeconds = 0.2f;
constexpr float kOrbitDegrees = 180;
constexpr float kOrbitDegreesPerSecond = 50;
constexpr float kOrbitRadiansPerDegree = 3.14f / 180;
constexpr float kOrbitStartHeight = 10;
constexpr float kOrbitStartPitch = 20;

constexpr float kTurnRate = 5;
constexpr float kFrameTimeSmoothing = 0.2f;

constexpr float kBoostFollowSpeed = 10;
constexpr float kNormalFollowSpeed = 20;
constexpr float kFallBackSeconds = 0.2f;
constexpr float kCatchUpSeconds = 1;

struct Framing {
  float angle;
  float distance;
  float height;
};

constexpr Framing kBigFraming{15, -15.1f, 10.55f};
constexpr Framing kNormalFraming{10, -12.1f, 6.55f};
constexpr float kReframeSeconds = 0.3f;

/// The bearing, in whole tens of degrees from the x axis, that lies ahead of a car facing along either axis.
float OrbitStartAngle(float yaw) {
  // A yaw less than 10 degrees from 0 or 180 counts as facing along z. Yaw 0 gives a bearing of
  // 90, and yaw 90 gives 0.
  const bool facesAlongZ = std::abs(std::fmod(yaw, 180.0f) - 90) > 80;
  return 10 * std::trunc((yaw + (facesAlongZ ? 90.0f : -90.0f)) / 10);
}

}  // namespace

void CarCameraFollow::Describe(Fields& fields) {
  fields("angle", angle);
  fields("distance", distance);
  fields("height", height);
  fields("followSpeed", followSpeed);
  fields.Required("SpeedUpEffectGO", SpeedUpEffectGO);
  fields.Required("LightingEffectGO", LightingEffectGO);
}

void CarCameraFollow::OnFirstFrame() {
  carMove_ = PlayerCarControl::Instance()->carMove;
}

void CarCameraFollow::OnFrame() {
  // Each frame moves the average a fifth of the way, so one slow frame hardly jerks the camera:
  // from 0.02, a frame of 0.1 gives 0.036.
  smoothFrameTime_ = Lerp(smoothFrameTime_, Time::Delta(), kFrameTimeSmoothing);
  if (shakeTime_ > 0) shakeTime_ -= smoothFrameTime_;
}

void CarCameraFollow::OnFixedStep() {
  if (isStartAnim_) return AdvanceOrbit();
  if (isStartRun_) Follow();
}

void CarCameraFollow::ShowStartAnim() {
  const SceneObject& car = carMove_->Object();
  orbit_ = {.center = car.Position(), .startAngle = OrbitStartAngle(car.EulerAngles().y)};
  PlaceOnOrbit();
  // Stopping the earlier routine restarts the delay instead of leaving two of them running.
  StopRoutine("IEStartAnim");
  StartRoutine(IEStartAnim(), "IEStartAnim");
}

Routine CarCameraFollow::IEStartAnim() {
  co_await WaitSeconds(kOrbitDelaySeconds);
  isStartAnim_ = true;
}

void CarCameraFollow::AdvanceOrbit() {
  // The half circle takes 180 / 50 = 3.6 seconds. The cap makes the last step land exactly on 180,
  // which the test below relies on.
  orbit_.turnAngle = std::min(orbit_.turnAngle + kOrbitDegreesPerSecond * Time::kFixedStep, kOrbitDegrees);
  PlaceOnOrbit();
  if (orbit_.turnAngle < kOrbitDegrees) return;
  isStartAnim_ = false;
  isStartRun_ = true;
  Service<RaceBoxes>().ShowModule(UISceneModuleType::GameSkill);
}

void CarCameraFollow::PlaceOnOrbit() {
  const float percent = orbit_.turnAngle / kOrbitDegrees;
  const float curAngle = orbit_.startAngle + orbit_.turnAngle;
  const float radians = curAngle * kOrbitRadiansPerDegree;
  // distance is negative for the chase; here the bearing already gives the side, so only its size
  // serves as the radius.
  const Vec3 outward = Vec3(std::cos(radians), 0, std::sin(radians)) * std::abs(distance);
  Object().SetPosition(orbit_.center + outward + kUp * Lerp(kOrbitStartHeight, height, percent));
  // Height and pitch blend from the orbit's values to the chase framing, so the handover does not
  // jump. The yaw turns the camera back to the car: at bearing 90 it stands on the +z side and
  // looks along 180, towards -z.
  Object().SetEulerAngles({Lerp(kOrbitStartPitch, angle, percent), 270 - curAngle, 0});
}

void CarCameraFollow::Follow() {
  // The camera holds still during these states instead of following the car's motion.
  if (!carMove_ || carMove_->isSliping || carMove_->isLighting || carMove_->isCarExplode) return;
  const Vec3 heading = Normalized(carMove_->curCenterMoveDir);
  // Without a direction of travel the camera snaps behind the car, using the way the car itself
  // faces.
  if (heading == kZero) return SetupStartPos();

  SceneObject& camera = Object();
  // The product is the share of the gap closed in a step: at 1/30 of a second, speed 20 closes
  // about 0.67 and speed 10 about 0.33, so a lower speed trails further behind.
  Vec3 position = Lerp(camera.Position(), ChasePosition(heading), followSpeed * smoothFrameTime_);
  if (shakeTime_ > 0) position += camera.Right() * Random::Cosmetic().Range(-shakeValue_, shakeValue_);
  camera.SetPosition(position);
  camera.SetRotation(Slerp(camera.Rotation(), ChaseRotation(heading), kTurnRate * smoothFrameTime_));
}

void CarCameraFollow::SetupStartPos() {
  const Vec3 heading = carMove_->Object().Forward();
  Object().SetPosition(ChasePosition(heading));
  Object().SetRotation(ChaseRotation(heading));
}

Vec3 CarCameraFollow::ChasePosition(Vec3 heading) const {
  // The negative distance puts the camera behind: for heading (0, 0, 1), distance -10 and height
  // 8.5 it stands at (0, 8.5, -10) from the car. The heading's y is left out, so the height above
  // the car stays the same on slopes.
  return carMove_->Object().Position() + Vec3(heading.x * distance, height, heading.z * distance);
}

Quat CarCameraFollow::ChaseRotation(Vec3 heading) const {
  // With x first, atan2 measures the yaw from the z axis: heading (1, 0, 0) gives 90 degrees.
  return Euler(angle, glm::degrees(std::atan2(heading.x, heading.z)), 0);
}

void CarCameraFollow::SetSpeedUp(bool isSpeedUp) {
  // Falling back is quick and catching up is slow, as the two durations differ.
  if (isSpeedUp) return Animate(followSpeed, followAnimation_, kBoostFollowSpeed, kFallBackSeconds);
  Animate(followSpeed, followAnimation_, kNormalFollowSpeed, kCatchUpSeconds);
}

void CarCameraFollow::SetChangeBig(bool isChangeBig) {
  const Framing& framing = isChangeBig ? kBigFraming : kNormalFraming;
  Animate(angle, angleAnimation_, framing.angle, kReframeSeconds);
  Animate(distance, distanceAnimation_, framing.distance, kReframeSeconds);
  Animate(height, heightAnimation_, framing.height, kReframeSeconds);
}

void CarCameraFollow::Animate(float& value, Handle<Tween>& animation, float to, float seconds) {
  // The previous tween has to stop first, or two of them would write the same value in turn. Each
  // field has its own handle, so a boost does not cut off a change of framing.
  if (animation) animation->Kill();
  // Both lambdas keep a reference to the value, so it must outlive the tween; callers pass fields
  // of this component.
  animation = Tweens::To<float>(*this, [&value] { return value; }, [&value](float now) { value = now; }, to, seconds);
}

void CarCameraFollow::ActiveShake(float time, float value) {
  // OnFrame counts this time down, and only Follow applies the shake, so it does not show during
  // the orbit.
  shakeTime_ = time;
  shakeValue_ = value;
}

}  // namespace Marbeck::ScriptsGameScene

#include "activities/wheel/wheel_spin.h"

#include <algorithm>
#include <cmath>

namespace Marbeck::ScriptsUIScene {
namespace {

// Degrees a second.
constexpr float fMinRotateSpeed = 9;
constexpr float fMaxRotateSpeed = 765;
constexpr float kSpeedRange = fMaxRotateSpeed - fMinRotateSpeed;

constexpr float kSpeedUpSeconds = 3;
constexpr float SlowDownTime = 1.81f;
constexpr float kFullTurn = 360;
/// Slowing down takes a little less than this, which leaves the creep across half a sector.
constexpr float kRunOutAngle = 2 * kFullTurn;

/// The way covered since the speed began to fall, evenly, to its minimum.
float RunOut(float seconds) {
  const float braking = std::min(seconds, SlowDownTime);
  return fMinRotateSpeed * seconds + kSpeedRange * braking * (1 - braking / (2 * SlowDownTime));
}

}  // namespace

float WheelSpin::UnbrakedAngle(float time) const {
  // The speed grows with the square of the time.
  const float share = std::min(time / kSpeedUpSeconds, 1.0f);
  const float speedUp = kSpeedUpSeconds * share * (fMinRotateSpeed + kSpeedRange * share * share / 3);
  return startAngle_ + speedUp + fMaxRotateSpeed * std::max(time - kSpeedUpSeconds, 0.0f);
}

void WheelSpin::AimAt(int sector) {
  const float earliest = std::max(elapsed_, kSpeedUpSeconds);
  const float from = UnbrakedAngle(earliest);
  const float mark = static_cast<float>(sector) * perAwardAngle;
  const float nextPass = mark + kFullTurn * std::ceil((from - mark) / kFullTurn);
  slowDownAt_ = earliest + (nextPass - from) / fMaxRotateSpeed;
  endAngle_ = nextPass + kRunOutAngle;
}

float WheelSpin::Angle() const {
  if (!IsSlowingDown()) return UnbrakedAngle(elapsed_);
  return std::min(endAngle_, endAngle_ - kRunOutAngle + RunOut(elapsed_ - *slowDownAt_));
}

bool WheelSpin::HasStopped() const {
  return IsSlowingDown() && Angle() >= endAngle_;
}

}  // namespace Marbeck::ScriptsUIScene

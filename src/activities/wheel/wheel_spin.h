#pragma once

#include <optional>

#include "data/namespaces.h"

namespace Marbeck::ScriptsUIScene {

/// One spin: the wheel speeds up, runs on until its sector passes the pointer, slows down and creeps onto that sector.
/// The angle is a function of time, so that no frame is too long to hit the mark.
class WheelSpin {
 public:
  static constexpr float perAwardAngle = 45;

  explicit WheelSpin(float startAngle) : startAngle_(startAngle) {}

  /// Until it is told where to stop, the wheel runs on at full speed.
  void AimAt(int sector);
  void Advance(float seconds) { elapsed_ += seconds; }

  /// In degrees; it only grows.
  float Angle() const;
  bool IsAimed() const { return slowDownAt_.has_value(); }
  bool IsSlowingDown() const { return slowDownAt_ && elapsed_ >= *slowDownAt_; }
  bool HasStopped() const;

 private:
  float UnbrakedAngle(float time) const;

  float startAngle_;
  float elapsed_ = 0;
  std::optional<float> slowDownAt_;
  float endAngle_ = 0;
};

}  // namespace Marbeck::ScriptsUIScene

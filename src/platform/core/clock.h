#pragma once

#include <cstdint>

#include "platform/core/fwd.h"

namespace Marbeck::Platform {

/// The state behind `Time`, advanced by the runtime.
struct Clock {
  void BeginFrame(double realSeconds);
  /// Takes one fixed step out of the time not yet simulated, if there is enough.
  bool TakeFixedStep();
  /// How far the frame is between the last fixed step and the next, in 0..1.
  float StepFraction() const;

  double game = 0;
  double real = 0;
  double unsimulated = 0;
  double wallOffset = 0;
  float gameDelta = 0;
  std::int64_t frame = 0;
  int targetFrameRate = 30;
  bool inFixedStep = false;
};

}  // namespace Marbeck::Platform

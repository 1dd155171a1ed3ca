#pragma once

#include "platform/core/fwd.h"

namespace Marbeck::Platform {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Eases `t` in 0..1; exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float t);

}  // namespace Marbeck::Platform

#pragma once

#include "platform/core/component.h"

namespace Marbeck::Platform {

/// Keeps its object spinning, bobbing, swaying or pulsing. It only adds to the pose, so others may move the object too.
class Motion : public Component {
 public:
  Vec3 spin = kZero;  // degrees a second
  Vec3 bob = kZero;   // the farthest move each way
  Vec3 sway = kZero;  // the farthest turn each way
  float pulse = 0;    // the largest change of scale, as a fraction
  float period = 1;   // seconds for one bob, sway and pulse
  float phase = 0;    // as a fraction of the period

  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;

  float wave_ = 0;
};

}  // namespace Marbeck::Platform

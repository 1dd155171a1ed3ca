#pragma once

#include <optional>

#include "platform/core/math.h"
#include "tools/autopilot/autopilot.h"

namespace Marbeck {

/// The autopilot with two fingers of its own on the HUD: one steers and one taps the held prop.
class HudPilot : private AutopilotControls {
 public:
  /// Call before each frame.
  void Drive() { autopilot_.Drive(); }

 private:
  /// A finger on the screen; it lifts when this is destroyed.
  class Finger {
   public:
    Finger(int number, Vec2 pixel);
    Finger(const Finger&) = delete;
    ~Finger();

   private:
    int number_;
    Vec2 pixel_;
  };

  void Steer(Steering steering) override;
  void UseHeldProp() override;

  Autopilot autopilot_{*this};
  Steering held_ = Steering::None;
  std::optional<Finger> steeringFinger_;
};

}  // namespace Marbeck

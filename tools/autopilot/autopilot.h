#pragma once

#include <deque>

#include "data/namespaces.h"

namespace Marbeck {

enum class Steering { None, Left, Right };

/// All that the autopilot may do: the controls that a player has for free.
class AutopilotControls {
 public:
  virtual ~AutopilotControls() = default;

  /// Holds one steering button, or none, until the next call.
  virtual void Steer(Steering steering) = 0;
  virtual void UseHeldProp() = 0;
};

/// Drives as a fair player would: makes for the coins, boxes and pads in sight, dodges cars and peels, uses its prop.
class Autopilot {
 public:
  explicit Autopilot(AutopilotControls& controls) : controls_(controls) {}

  /// Call once a frame. It does nothing unless a race is running.
  void Drive();

  /// How long after seeing the road it acts on what it saw, as a person would.
  float reactionSeconds = 0;

 private:
  /// The lane that looked best at one time.
  struct Choice {
    double time;
    float lane;
  };

  float ReactTo(float bestLane);

  AutopilotControls& controls_;
  std::deque<Choice> choices_;
  float secondsHoldingProp_ = 0;
};

}  // namespace Marbeck

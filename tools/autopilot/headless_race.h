#pragma once

#include <vector>

#include "data/enums.h"
#include "tools/autopilot/autopilot.h"

namespace Marbeck {

/// How one of a level's missions stands.
struct MissionResult {
  MissionType type;
  int target;
  float reached;
  bool isMet;
};

/// A race in the current runtime with nothing to show it: no window, HUD, boxes or sound.
class HeadlessRace : private AutopilotControls {
 public:
  /// The level number that stands for the endless run.
  static constexpr int kEndless = 0;
  static constexpr double kFrameSeconds = 1.0 / 30;

  /// Registers the race's components, sets the cars on the grid and starts the race. One to a runtime.
  HeadlessRace(int level, int heroId);

  void RunFrame();
  /// Runs until the race is won, lost or timed out; false if that takes more than `seconds`.
  bool RunToEnd(double seconds);
  bool IsOver() const;
  /// The level's missions as they would be judged if the race ended now; none in the endless run.
  std::vector<MissionResult> JudgeMissions() const;

  /// Otherwise nobody touches the controls.
  bool isAutopilotOn = true;
  Autopilot autopilot{*this};

 private:
  void Steer(Steering steering) override;
  void UseHeldProp() override;

  int level_;
};

}  // namespace Marbeck

#pragma once

#include <cstdint>

#include "data/namespaces.h"
#include "platform/core/component.h"
#include "platform/core/signal.h"

namespace Marbeck::ScriptsUI {

/// Gives stamina back as time passes, also for the time during which the app was closed.
class StrengthRecovery : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Catches up from the profile's reference time, and runs the timer while stamina is missing.
  void InitStrengthRecover();
  /// Starts the timer, unless it runs, now that stamina is down to `strength`.
  void CheckStrength(int strength);

  bool IsFull(int strength) const { return strength >= strengthRecoverLimit; }

  /// Raised every second with the seconds left until the next step.
  Signal<int> ticked;

 private:
  void OnAppPause(bool paused) override;
  void Recover(std::int64_t steps) const;
  void StartTimer();
  void StrengthRecoverCountDown();

  int recoverTime = 300;
  int addStrengthEachTime = 1;
  int strengthRecoverLimit = 10;
  int countDownTime = 0;
};

}  // namespace Marbeck::ScriptsUI

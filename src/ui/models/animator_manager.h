#pragma once

#include "ui/models/animated_model.h"

namespace Marbeck::ScriptsPublic {

/// The motions of a hero, who stands beside the kart in the lobby and sits in it in a race.
class AnimatorManager : public AnimatedModel {
 public:
  /// Plays the two show-off motions in turn.
  void Show() {
    Fire(showCount_ == 1 ? "ShowTrigger1" : "ShowTrigger2");
    showCount_ = ~showCount_;
  }
  void Show2() { Fire("ShowTrigger2"); }

  /// Sits the hero in the kart.
  void Setting() { Fire("SittingTrigger"); }
  void LeftMove() { Hold("LeftMoveTrigger", "LeftMoveBackTrigger"); }
  void LeftMoveBack() { Fire("LeftMoveBackTrigger"); }
  void RightMove() { Hold("RightMoveTrigger", "RightMoveBackTrigger"); }
  void RightMoveBack() { Fire("RightMoveBackTrigger"); }
  void SpeedUp() { Hold("SpeedUpTrigger", "SpeedUpBackTrigger"); }
  void SpeedUpBack() { Fire("SpeedUpBackTrigger"); }
  void Win() { Fire("WinTrigger"); }
  void Fail() { Fire("FailTrigger"); }
  /// Sits facing forward, in tears.
  void Sulk() { Fire("SulkTrigger"); }

 private:
  int showCount_ = 1;
};

}  // namespace Marbeck::ScriptsPublic

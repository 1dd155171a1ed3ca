#pragma once

#include "data/enums.h"
#include "data/namespaces.h"
#include "platform/core/fwd.h"

namespace Marbeck::ScriptsUI {

/// The HUD's controls that stay hidden until the tutorial has introduced them.
enum class HudControl { Left, Right, Pause, GiftBag, PickProp, UseFlyBomb, UseSpeedup, UseShield };

/// What the tutorial needs of the race's boxes.
class GuidedRace {
 public:
  virtual ~GuidedRace() = default;

  /// The button that a step's copy is laid over, even while it is hidden.
  virtual SceneObject* ButtonOf(UIGuideType /*step*/) { return nullptr; }

  virtual void ShowControl(HudControl /*control*/) {}
  virtual void LeftDown() {}
  virtual void LeftUp() {}
  virtual void RightDown() {}
  virtual void RightUp() {}
  virtual void UsePropOnClick() {}
  virtual void UseFlyBmobProp() {}
  virtual void UseSpeedUpProp() {}

  /// The revive box's button.
  virtual void RebornBtnOnClick() {}
  /// The result box's buttons.
  virtual void NextLevelOnClick() {}
  virtual void CloseOnClick() {}
};

}  // namespace Marbeck::ScriptsUI

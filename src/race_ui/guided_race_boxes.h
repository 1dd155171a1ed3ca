#pragma once

#include "lobby/guide/guided_race.h"

namespace Marbeck::ScriptsUI {

/// Finds and presses the buttons of the HUD, the revive box and the result box for the tutorial.
class GuidedRaceBoxes : public GuidedRace {
  SceneObject* ButtonOf(UIGuideType step) override;
  void ShowControl(HudControl control) override;
  void LeftDown() override;
  void LeftUp() override;
  void RightDown() override;
  void RightUp() override;
  void UsePropOnClick() override;
  void UseFlyBmobProp() override;
  void UseSpeedUpProp() override;
  void RebornBtnOnClick() override;
  void NextLevelOnClick() override;
  void CloseOnClick() override;
};

}  // namespace Marbeck::ScriptsUI

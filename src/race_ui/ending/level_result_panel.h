#pragma once

#include "race_ui/ending/race_rewards.h"
#include "ui/boxes/screen_cloner.h"

namespace Marbeck::ScriptsUI {

/// The result box's panel for a story race: the hero, the stars, the place and the rewards.
class LevelResultPanel : public UIView {
 public:
  void ShowWin(const LevelRewards& rewards);
  void ShowLoss();
  /// Slides the panel in and lands the stars one by one.
  Routine ShowLevelModeAni(int starCount);

 private:
  void ShowOutcome(bool isWin);
  void ShowHero(bool isWin);
  void SetProps(const LevelRewards& rewards) const;
  Routine ShowStartEffect(int starCount);
  Routine LandStar(SceneObject& star);

  ScreenCloner screens_;
};

}  // namespace Marbeck::ScriptsUI

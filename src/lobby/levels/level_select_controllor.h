#pragma once

#include <vector>

#include "ui/boxes/screen_cloner.h"
#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUI {

class LevelSelectItem;

/// The story's map: a scrolling road with a stop for each level, and four gift buttons.
class LevelSelectControllor : public UIBoxBase, public Registered<LevelSelectControllor> {
 public:
  void Init() override;
  void Show() override;
  void Hide() override;
  void Back() override;

  /// Plays the click effect at a world position.
  void PlayDianJiPS(Vec3 position) const;
  /// The parent of the gift buttons, which the level box hides while it is open.
  SceneObject& GiftButtons() const { return Part("GiftButtons"); }

  bool bMainInterfaceEnter = true;
  ScreenCloner screens;

 private:
  void BindGiftButtons();
  void BuildStops();
  void InitData();
  void ShowProgress() const;
  void ScrollToCurrentLevel() const;
  void DelayShowLevelInfo() const;

  int CurChallengeLevel = 1;
  std::vector<Handle<LevelSelectItem>> stops_;
};

}  // namespace Marbeck::ScriptsUI

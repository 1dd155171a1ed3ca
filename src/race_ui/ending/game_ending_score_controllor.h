#pragma once

#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUI {

/// The last box of every race: it settles the outcome, shows it, and leads to the lobby or to another race.
class GameEndingScoreControllor : public UIBoxBase, public Registered<GameEndingScoreControllor> {
 public:
  void Init() override;
  void Show() override;
  void Hide() override { HideAndReport(); }
  void Back() override;

  /// Switches the buttons and the back key.
  void SetButtonEnable(bool enable);

  void CloseOnClick();
  void LevelModeRestartOnClick();
  void NextLevelOnClick();
  void ClassicModeRestartOnClick() const;

 private:
  void InitClassicMode() const;
  void InitLevelMode();
  Routine Celebrate(bool hasGifts);

  /// Offers the full upgrade after a lost story race, and ends when that offer has closed.
  static Routine CheckAutoGift();
  Routine IEClose();
  Routine IERestart();
  Routine IENextLevel();
  UISceneModuleType ModuleAfterNext() const;
  static void RestartCall();

  bool isSettled_ = false;
  bool isButtonEnable = true;
  bool showLockTip = false;
};

}  // namespace Marbeck::ScriptsUI

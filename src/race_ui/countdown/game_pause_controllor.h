#pragma once

#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUI {

/// Pauses the race, and offers to go on, to restart or to leave.
class GamePauseControllor : public UIBoxBase {
 public:
  void Init() override;
  void Show() override;
  /// Leads on to the resume countdown.
  void Hide() override;
  void Back() override { ContinueBtnOnClick(); }

 private:
  void ContinueBtnOnClick() { Close(SoundName::ButtonClick); }
  static void RestartBtnOnClick();
  static void BackMainUIBtnOnClick();
};

}  // namespace Marbeck::ScriptsUI

#pragma once

#include "ui/boxes/ui_view.h"
#include "ui/global_const.h"

namespace Marbeck::ScriptsUI {

/// The four operations by which a scene's manager drives a box.
class UIBase : public UIView {
 public:
  /// Once, right after the box was made and before it is hidden.
  virtual void Init() = 0;
  /// Called by the manager, once the box's module is current.
  virtual void Show() = 0;
  /// Hides the box, and then reports that to the manager.
  virtual void Hide() = 0;
  /// The back key was pressed while the box's module is current.
  virtual void Back() = 0;
};

/// The base of every screen and pop-up of both scenes.
class UIBoxBase : public UIBase {
 public:
  /// Gives the labels the game's font.
  void Init() override;
  /// Activates the box and animates it in if it has a `UIBoxTween`.
  void Show() override;
  /// Animates the box out and deactivates it if it has a `UIBoxTween`; does nothing otherwise.
  void Hide() override;
  void Back() override {}

  /// Turns the escapes `\r\n`, `\n` and `\r` typed into the box's labels into line breaks.
  void NormalizeVisibleTextLineBreaks();

  /// The module that becomes current again when this box hides.
  UISceneModuleType preBoxType = UISceneModuleType::MainInterface;

 protected:
  /// All that a plain `Hide` does: animates out, or deactivates when there is no animation, and reports.
  void HideAndReport();
  /// Tells the scene's manager that this box's module is hidden.
  void ReportHidden();
  /// All that a plain `Back` or close button does: plays the sound and calls `Hide`.
  void Close(SoundName sound = SoundName::CloseBtClick);
  void CloseOnClick(std::string_view button = "CloseButton", SoundName sound = SoundName::CloseBtClick);
};

/// A box that hides plainly and that the back key closes.
class PopupBox : public UIBoxBase {
 public:
  void Hide() override { HideAndReport(); }
  void Back() override { Close(); }
};

/// A pop-up of the lobby that keeps the lobby's heroes out of sight while it is shown.
class LobbyPopupBox : public PopupBox {
 public:
  void Show() override;
  void Hide() override;
};

/// The lobby's background.
class MainBg : public UIBoxBase {};

}  // namespace Marbeck::ScriptsUI

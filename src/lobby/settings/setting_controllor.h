#pragma once

#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUI {

/// The volumes, the legal pages and the way out of the account.
class SettingControllor : public LobbyPopupBox {
 public:
  void Init() override;
  void Show() override;
  void Back() override { Close(SoundName::ButtonClick); }

 private:
  void AdoptVolumes() const;
  void LogoutOnClick() const;
};

}  // namespace Marbeck::ScriptsUI

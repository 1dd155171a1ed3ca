#pragma once

#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUI {

/// Shows the complaint hotline.
class ComplainControllor : public PopupBox {
 public:
  void Init() override;
  void Show() override;
  void Back() override { Close(SoundName::ButtonClick); }
};

}  // namespace Marbeck::ScriptsUI

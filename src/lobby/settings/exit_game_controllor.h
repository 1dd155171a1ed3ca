#pragma once

#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUI {

/// Asks whether to leave the game.
class ExitGameControllor : public PopupBox {
 public:
  void Init() override;

 private:
  static void SureOnClick();
};

}  // namespace Marbeck::ScriptsUI

#pragma once

#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUI {

/// The race's message box, which stays parked.
class DialogBox : public UIBoxBase, public Registered<DialogBox> {
 public:
  void Init() override {
    RegisterInstance();
    Object().SetLocalPosition(GlobalConst::RightHidePos);
  }
};

}  // namespace Marbeck::ScriptsUI

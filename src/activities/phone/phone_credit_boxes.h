#pragma once

#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUIScene {

/// Shows the phone credit that is waiting to be paid out.
class HuaFeiManager : public PopupBox {
 public:
  void Init() override { CloseOnClick(); }
  void Show() override;
};

/// Shows the phone credit that was paid out so far.
class HistoricRecordManager : public PopupBox {
 public:
  void Init() override { CloseOnClick(); }
  void Show() override;
};

}  // namespace Marbeck::ScriptsUIScene

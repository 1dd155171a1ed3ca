#pragma once

#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUI {

/// The countdown after which a paused race goes on.
class GameResumeControllor : public UIBoxBase {
 public:
  void Show() override;
  void Hide() override { HideAndReport(); }

 private:
  Routine CountDown();
};

}  // namespace Marbeck::ScriptsUI

#pragma once

#include <string_view>

#include "ui/boxes/ui_view.h"

namespace Marbeck::ScriptsUI {

/// The HUD's toasts about props. One shows at a time, and those asked for meanwhile are dropped.
class PropTips : public UIView, public Registered<PropTips> {
 public:
  void ShowUse(int carId, int propId);
  void ShowBeHit() { Pop("typeBeHit"); }
  void ShowHit() { Pop("typeHit"); }
  /// The wallet left an item's purchase unanswered, which the next tap finishes.
  void ShowNoAnswer() { Pop("typeNoAnswer"); }

 private:
  void OnCreated() override { RegisterInstance(); }

  void Pop(std::string_view toastName);

  bool isShowing = false;
};

}  // namespace Marbeck::ScriptsUI

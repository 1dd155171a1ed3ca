#pragma once

#include <string>

#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUI {

enum class LockTipType { LockTip, UnlockTip };

/// The tip that the endless run is still locked, or that it has opened.
class LockTipControllor : public UIBoxBase, public Registered<LockTipControllor> {
 public:
  void Describe(Fields& fields) override;
  void Init() override;
  void Show() override;
  void Hide() override;
  void Back() override { Close(SoundName::ButtonClick); }

  void InitData(LockTipType type) const;

 private:
  std::string tipStr1 = "Turn off on the seventh，\nabout you come to war！";
  std::string tipStr2 = "Has been opened，\nimmediately challenge！";
};

}  // namespace Marbeck::ScriptsUI

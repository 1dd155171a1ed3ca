#pragma once

#include <functional>

#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUI {

/// The banner that announces how the race ended. It stays on screen, under the boxes that follow.
class HintInGameControllor : public UIBoxBase, public Registered<HintInGameControllor> {
 public:
  enum class HintType { RoleRelay, DeadFly, Win, Fail };
  using HideEventHander = std::function<void()>;

  void Init() override { RegisterInstance(); }
  /// Prepares the next showing; `callBack` runs when that is over.
  void InitData(HintType type, HideEventHander callBack);
  void Show() override;
  void Hide() override;
  void Back() override { Hide(); }

 private:
  static constexpr float kHintSeconds = 2;

  void Celebrate();
  void DelayPlayLihua() const;
  Routine IEDelayHide();

  HideEventHander HideHintTextEvent;
  float modelDelayHideTime = kHintSeconds;
};

}  // namespace Marbeck::ScriptsUI

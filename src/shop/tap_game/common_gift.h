#pragma once

#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUIScene {

/// The tap game: enough taps stop its countdown, and many more win the gift. It takes no payment.
class CommonGift : public UIBoxBase, public Registered<CommonGift> {
 public:
  void Init() override;
  void Show() override;
  void Hide() override;
  void Back() override;

 private:
  void AdjustPosByPlatformItemType();
  void Reset();
  void ShowPriceLine(bool isShown);

  Routine CountDown();
  void Close();
  void OnClick();
  void Buy();
  void Win();

  void HandClickAnim();
  Routine IEHandClickAnim();
  void BtnShake();
  void HeartAnimation1();
  void HeartAnimation2();
  void Pulse(void (CommonGift::*next)());

  int clickCount = 0;
  float giftAnimTime = 0;
  bool isPauseCountDownTime = false;
};

}  // namespace Marbeck::ScriptsUIScene

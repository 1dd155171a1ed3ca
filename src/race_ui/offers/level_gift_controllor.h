#pragma once

#include "shop/offer_box.h"

namespace Marbeck::ScriptsUI {

/// The gift of a paused race, opened from the HUD or picked up on the track. Hiding it resumes the race.
class LevelGiftControllor : public OfferBox, public Registered<LevelGiftControllor> {
 public:
  LevelGiftControllor();

  void Init() override;
  /// `e` runs once the gift is taken. A countdown holds back the close button and the back key.
  void Show(PayType payItemType, GiftBuyEventHandler e, bool showCountDown);
  void Show() override;
  void Hide() override;
  void Back() override { Close(SoundName::ButtonClick); }
  /// Hands the gift over if `result` is "Success".
  void GetGiftPayCallBack(std::string_view result);

 private:
  bool IsFree() const { return payJsonType == PayType::FreeInnerGameGift; }
  Routine CountDownIE();
  void CountDownIECall() const;
  void StopCountDown();
  void BuyOnClick();
  void CancelOnClick() { Hide(); }

  PayType payJsonType = PayType::InnerGameGift;
  GiftBuyEventHandler GiftBuyEvent;
};

}  // namespace Marbeck::ScriptsUI

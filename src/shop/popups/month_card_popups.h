#pragma once

#include "shop/popups/offer_popup.h"

namespace Marbeck::ScriptsUIScene {

/// Offers the month card.
class MonthCardGiftControllor : public OfferPopup {
 public:
  MonthCardGiftControllor();
  void Hide() override;

 private:
  void Report(GiftEventType step) override;
};

/// Lets the holder of a month card claim this month's diamonds.
class MonthCardGiftRewardControllor : public OfferBox {
 public:
  void Init() override;
  void Show() override;
  void Hide() override;

 private:
  void GetOnClick();

  bool isClaiming = false;
};

}  // namespace Marbeck::ScriptsUIScene

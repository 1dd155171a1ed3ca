#pragma once

#include "platform/text/date_time.h"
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
  /// The month whose diamonds the box offers: the one it was shown in.
  DateTime shownIn_;
};

}  // namespace Marbeck::ScriptsUIScene

#pragma once

#include "shop/currency_payment.h"
#include "shop/popups/offer_popup.h"

namespace Marbeck::ScriptsUIScene {

/// Lets the wallet give what the two boxes below sell, whenever their spends are answered.
void RegisterDiamondPopupGoods();

/// The limited offer, which is bought once and for diamonds.
class DiscountGiftControllor : public OfferPopup {
 public:
  DiscountGiftControllor();
  void Show() override;

 private:
  void BuyOnClick() override;
  void GoToShop();
  void HideAfterPurchase();

  CurrencyPayment payment_;
};

/// The role pack: every hero that the player lacks, for diamonds.
class ZerandorFamilyControllor : public OfferPopup {
 public:
  ZerandorFamilyControllor();
  void Show() override;
  void Hide() override;

 private:
  void BuyOnClick() override;

  CurrencyPayment payment_;
};

}  // namespace Marbeck::ScriptsUIScene

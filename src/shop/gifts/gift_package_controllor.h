#pragma once

#include <cstdint>

#include "shop/currency_payment.h"
#include "shop/offer_box.h"

namespace Marbeck::Platform {
struct PointerEvent;
}

namespace Marbeck::ScriptsUIScene {

/// The box that every screen opens when the player lacks stamina, coins or diamonds.
class GiftPackageControllor : public OfferBox, public Registered<GiftPackageControllor> {
 public:
  /// Lets the wallet give the gifts bought with diamonds, whenever their spends are answered.
  static void RegisterGoods();
  GiftPackageControllor();

  /// The gift that replenishes a currency: the gold exchange for coins, else the way to the shop.
  static PayType GiftFor(ItemType currency) {
    return currency == ItemType::Coin ? PayType::CoinGift : PayType::JewelGift;
  }

  void Init() override;
  /// Opens the box. `handler` runs once after the gift was bought, so that the caller can try its action again.
  void Show(PayType payType, GiftBuyEventHandler handler = {});
  void Show() override;
  void Hide() override;
  void Back() override;

  void BuyOnClick();

 private:
  void BuyOnPointerUp(const PointerEvent& eventData);
  void CloseOnClick();
  void Withdraw();

  void Fill();
  void ShowGoldExchange();
  void ShowWayToShop();
  void FitHitArea();

  void HideHeroesFor(PayType offer);
  void RestoreHeroesFor(std::optional<PayType> nextOffer);

  void GetGiftPayCode();
  void GoToShop();
  void PayWithProps();
  /// What to do once the offer now shown is paid for. It grants the items even if the box is gone by then.
  /// Shows that the gift was bought, once its items are given.
  std::function<void()> GetGiftPayCallBack();
  void RestoreAfterExternalCheckout();

  PayType payJsonType = PayType::PowerGift;
  GiftBuyEventHandler GiftBuyEvent;
  std::int64_t lastBuyClickFrame = -1;
  bool hidesMainInterfaceModelForCurrencyPurchase = false;
  bool hidesCharacterDetailModelForCurrencyPurchase = false;
  bool waitingForExternalCheckoutReturn = false;
  CurrencyPayment payment_;
};

}  // namespace Marbeck::ScriptsUIScene

#include "shop/currency_payment.h"

#include <utility>

#include "data/profile/player_data.h"
#include "online/commerce/velmora_wallet.h"
#include "online/commerce/wallet_goods.h"
#include "online/owned_callback.h"
#include "platform/core/time.h"
#include "shop/gifts/gift_package_controllor.h"

namespace Marbeck::ScriptsUIScene {
namespace {

/// The longest pause between the two taps of a double tap, in unscaled seconds: a paused race still takes taps.
constexpr double kDoubleTapSeconds = 0.25;

void OfferShortfall(PriceOrder order) {
  GiftPackageControllor* gift = GiftPackageControllor::Instance();
  // Where there is no gift to offer, nothing gives way to it either.
  if (order.offersGift && !gift) return;
  if (order.onShort) order.onShort();
  if (order.offersGift) gift->Show(GiftPackageControllor::GiftFor(order.price.currency), std::move(order.retry));
}

}  // namespace

bool Price::IsAffordable() const {
  return PlayerData::Instance().GetItemNum(currency) >= amount;
}

void CurrencyPayment::Pay(PriceOrder order) {
  if (IsRunning() || IsSecondTap()) return;
  if (!order.price.IsAffordable()) return OfferShortfall(std::move(order));
  lastPaidAt_ = Time::Real();

  const auto [currency, amount] = order.price;
  auto onPaid = OwnedBy(order.owner, std::move(order.onPaid));
  if (currency != ItemType::Jewel) {
    {
      const auto oneWrite = PlayerData::Instance().HoldSaves();
      PlayerData::Instance().ReduceItemNum(currency, amount);
      if (order.goods.IsObject()) {
        order.goods.Set("purchase", WalletGoods::NewPurchaseNumber());
        WalletGoods::Give(order.goods);
      }
    }
    return onPaid();
  }
  *isRunning_ = true;
  const auto finish = [payer = std::weak_ptr(isRunning_)] {
    if (const auto isRunning = payer.lock()) *isRunning = false;
  };
  const auto succeed = [finish, onPaid = std::move(onPaid)] {
    finish();
    onPaid();
  };
  // The profile's count is only a copy, and an edition may top it up: the wallet can still find too few. Then the
  // player is offered what a short count offers, unless the payer is gone by then.
  const auto offer = OwnedBy(order.owner, std::function([payer = std::weak_ptr(isRunning_), order] {
                               if (!payer.expired()) OfferShortfall(order);
                             }));
  const auto offerShortfall = [finish, offer] {
    finish();
    offer();
  };
  if (!VelmoraWalletSpend::SpendJewel(amount, order.subject, order.detail, nullptr, succeed, finish, offerShortfall,
                                      order.goods)) {
    finish();
  }
}

bool CurrencyPayment::IsSecondTap() const {
  return secondTap_ == SecondTap::PaysNothing && Time::Real() - lastPaidAt_ < kDoubleTapSeconds;
}

}  // namespace Marbeck::ScriptsUIScene

/*
 * Decides from the offer configuration and the pay table what an offer costs and whether it can be
 * had. An offer is priced either in items of the game or in money, and its "UseProps" setting
 * tells which.
 */
#include "shop/offers/commerce_rules.h"

#include <algorithm>

#include "online/commerce/velmora_product_catalog.h"
#include "shop/offers/pay_data.h"
#include "shop/offers/pay_json_data.h"

namespace Marbeck::ScriptsData::CommerceRules {
namespace {

constexpr PayType visibleCashShopPayTypes[] = {PayType::Jewel20Gift, PayType::JewelGift, PayType::MultiCoin};
constexpr PayType diamondCostPayTypes[] = {PayType::PowerGift, PayType::CoinGift, PayType::Reborn, PayType::FreeReborn};

}  // namespace

// The number alone doesn't tell its currency; `UsesDiamondCost` answers that.
float GetDisplayPrice(PayType payType) {
  auto& offers = PayJsonData::Instance();
  if (offers.GetUsePropsState(payType)) return static_cast<float>(offers.GetPropsCostCount(payType));
  return PayData::Instance().GetCost(payType);
}

bool IsVisibleInCashShop(PayType payType) {
  return std::ranges::count(visibleCashShopPayTypes, payType) > 0;
}

bool UsesDiamondCost(PayType payType) {
  // These offers count as priced in diamonds whatever their configuration says; others must be
  // paid in items, and those items must be diamonds.
  if (std::ranges::count(diamondCostPayTypes, payType) > 0) return true;
  auto& offers = PayJsonData::Instance();
  return offers.GetUsePropsState(payType) && offers.GetPropsCostType(payType) == ItemType::Jewel;
}

bool CanBeBought(PayType payType) {
  auto& offers = PayJsonData::Instance();
  if (!offers.GetIsActivedState(payType)) return false;
  // A cost of 0 without item payment means a free offer, which needs no product code. With a cost
  // of 5 the offer is sold only if the catalog has a code for it.
  const bool isPaidInMoney = !offers.GetUsePropsState(payType) && PayData::Instance().GetCost(payType) > 0;
  return !isPaidInMoney || VelmoraProductCatalog::TryGetProductCode(payType).has_value();
}

}  // namespace Marbeck::ScriptsData::CommerceRules

/*
 * Builds the price labels of the shop's diamond offers and works out how much gold a diamond price
 * buys. The fixed offers take their labels from the same constants that hold their costs, so
 * changing a cost changes its button text too.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/enums.h"
#include "platform/text/numbers.h"

/// The fixed numbers and texts of the diamond economy.
namespace Marbeck::ScriptsUIScene::ShopCurrencyPresentation {

inline constexpr const char* DiamondUnitLabel = "Diamonds";
inline constexpr int GoldPerDiamond = 200;
inline constexpr int LimitedOfferDiamondCost = 3000;
inline constexpr int RolePackDiamondCost = 8000;
inline constexpr PayType GoldExchangePayType = PayType::CoinGift;

inline std::string GetDiamondPackTitle(int count) {
  return std::to_string(count) + " " + DiamondUnitLabel;
}
inline int GetGoldExchangeReward(int diamondCost) {
  // The product is taken in 64 bits because it leaves the range of a 32-bit int above 10,737,418
  // diamonds; 3000 diamonds give 600,000 gold.
  return SaturateToInt(std::int64_t{diamondCost} * GoldPerDiamond);
}
inline std::string GetLimitedOfferButtonText() {
  return GetDiamondPackTitle(LimitedOfferDiamondCost);
}
inline std::string GetRolePackButtonText() {
  return GetDiamondPackTitle(RolePackDiamondCost);
}
inline std::string GetFullUpgradeButtonText(int cost) {
  return FormatGrouped(cost) + " " + DiamondUnitLabel;
}
inline std::string GetGoldExchangeButtonText() {
  return "Exchange";
}

}  // namespace Marbeck::ScriptsUIScene::ShopCurrencyPresentation

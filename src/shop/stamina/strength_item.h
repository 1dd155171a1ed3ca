#pragma once

#include "data/enums.h"
#include "shop/currency_payment.h"
#include "ui/boxes/item_game.h"

namespace Marbeck::ScriptsUIScene {

/// One stamina pack, priced in coins or diamonds.
class StrengthItem : public ItemGame {
 public:
  /// Lets the wallet give the stamina bought with diamonds, whenever its spend is answered.
  static void RegisterGoods();
  /// `id` is the pack's row in `StrengthData`.
  void Init(int id);

 private:
  void SetCountText(int stamina);
  void SetCostCountText(int price);
  void SetCostTypeImage(std::string_view name) const { SetIcon("BuyButton/Row/Icon", name); }
  void SetItemType(ItemType currency) { itemType = currency; }

  void BuyButtonOnClick();
  void GiftBoxCallBack();
  PriceOrder Order() const;
  void FlyIcon() const;

  int iItemID = 0;
  int count = 0;
  int costCount = 0;
  ItemType itemType = ItemType::Coin;
  // The box stays open, so a second tap would buy the same pack again.
  CurrencyPayment payment_{CurrencyPayment::SecondTap::PaysNothing};
};

}  // namespace Marbeck::ScriptsUIScene

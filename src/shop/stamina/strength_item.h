#pragma once

#include "data/enums.h"
#include "ui/boxes/item_game.h"

namespace Marbeck::ScriptsUIScene {

/// One stamina pack, priced in coins or diamonds.
class StrengthItem : public ItemGame {
 public:
  /// `id` is the pack's row in `StrengthData`.
  void Init(int id);

 private:
  void SetCountText(int stamina);
  void SetCostCountText(int price);
  void SetCostTypeImage(std::string_view name) const { SetIcon("BuyButton/Row/Icon", name); }
  void SetItemType(ItemType currency) { itemType = currency; }

  bool CanAfford() const;
  void BuyButtonOnClick();
  void GiftBoxCallBack();
  void SetPlayerData();
  void FlyIcon();

  int iItemID = 0;
  int count = 0;
  int costCount = 0;
  ItemType itemType = ItemType::Coin;
};

}  // namespace Marbeck::ScriptsUIScene

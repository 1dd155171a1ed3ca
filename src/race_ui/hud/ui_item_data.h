#pragma once

#include "data/enums.h"
#include "shop/currency_payment.h"
#include "ui/boxes/ui_view.h"

namespace Marbeck::Platform {
class Image;
}

namespace Marbeck::ScriptsUI {

struct BoughtItem;

/// The HUD's button for one bought item: its count or price, its use and its cool-down.
class UIItemData : public UIView {
 public:
  void Describe(Fields& fields) override;
  /// `type` is the speed-up, the fly bomb or the shield.
  void Init(ItemType type);

  /// Uses one from the profile, or else tries to buy one.
  void Press();
  /// Uses the item's prop and starts the cool-down, at no cost.
  void Fire();

  void SetNumberText(int number) const;
  void ShowClippedEffect();
  void HideClippedEffect();

 private:
  bool IsInEffect() const;
  /// Outside the edition `Telvoss`, shields are sold only as a pack.
  bool IsSoldAsPack() const;
  void BuyWithJewels();
  /// What the wallet's giver of this item is called.
  std::string GoodsKind() const;
  void CompleteUse();
  Routine HideClippedSprite();

  Handle<Image> ClippedSprite;
  const BoughtItem* item_ = nullptr;
  ItemType SkillType = ItemType::SpeedUp;
  float skillTime = 0;
  bool coolFlag = false;
  CurrencyPayment payment_;
};

}  // namespace Marbeck::ScriptsUI

#pragma once

#include "shop/currency_payment.h"
#include "shop/offer_box.h"

namespace Marbeck::ScriptsUI {

/// The offer to raise a hero to its maximum level at once, for jewels.
class OneKeyToFullLevelControllor : public OfferBox, public Registered<OneKeyToFullLevelControllor> {
 public:
  /// Lets the wallet give a full upgrade bought with diamonds, whenever its spend is answered.
  static void RegisterGoods();
  OneKeyToFullLevelControllor();

  void Init() override;
  void Show() override;
  void Hide() override;
  void Back() override { Close(SoundName::ButtonClick); }

  void InitData(int id);

  /// Set when the box closes; whoever waits for that clears it first.
  bool bOneKeyToFullLevelBoxIsHidden = false;

 private:
  void GetOnClick();
  void GiveWayToGift();

  int modelId = 0;
  int fullUpgradeDiamondCost = 0;
  bool hidesCharacterDetailModel = false;
  CurrencyPayment payment_;
};

}  // namespace Marbeck::ScriptsUI

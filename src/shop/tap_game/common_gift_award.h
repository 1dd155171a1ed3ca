#pragma once

#include "shop/offer_box.h"

namespace Marbeck::ScriptsUIScene {

/// Hands over what the tap game won. It closes only by being taken.
class CommonGiftAward : public OfferBox, public Registered<CommonGiftAward> {
 public:
  void Init() override;
  void Hide() override;
  void Back() override {}

 private:
  void GetOnClick();

  std::vector<ItemType> AwardTypeArr;
  std::vector<int> AwardCountArr;
};

}  // namespace Marbeck::ScriptsUIScene

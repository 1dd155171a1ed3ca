#pragma once

#include "shop/popups/offer_popup.h"

namespace Marbeck::ScriptsUIScene {

/// One of the three level-star gifts, which show a single hint in the edition's colour.
class StarGiftPopup : public OfferPopup {
 public:
  using OfferPopup::OfferPopup;
  void Show() override;
};

/// The smallest level-star gift.
class ThreeStarControllor : public StarGiftPopup {
 public:
  ThreeStarControllor();
};

/// The middle level-star gift.
class FourStarControllor : public StarGiftPopup {
 public:
  FourStarControllor();
};

/// The largest level-star gift.
class PassGiftControllor : public StarGiftPopup {
 public:
  PassGiftControllor();
};

/// The starter pack, after which the tutorial goes on.
class NewPlayerGiftControllor : public OfferPopup {
 public:
  NewPlayerGiftControllor();
  void Hide() override;
};

/// Offers double coins for good.
class DoubleCoinControllor : public OfferPopup {
 public:
  DoubleCoinControllor();
};

/// Offers to remove the advertisements.
class RemoveAdsController : public OfferPopup {
 public:
  RemoveAdsController();
};

}  // namespace Marbeck::ScriptsUIScene

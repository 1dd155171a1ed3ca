#pragma once

#include <string>

#include "shop/offer_box.h"

namespace Marbeck::ScriptsPublic {
struct VelmoraCatalogProduct;
}

namespace Marbeck::ScriptsUIScene {

/// Asks once more before a diamond pack's checkout starts, and stays open while it runs.
class ShopSecondSureControllor : public OfferBox, public Registered<ShopSecondSureControllor> {
 public:
  void Init() override;
  void InitData(const VelmoraCatalogProduct& product, std::string_view iconName);
  void Show() override;

 private:
  void BuyButtonOnClick();

  std::string catalogProductCode;
};

}  // namespace Marbeck::ScriptsUIScene

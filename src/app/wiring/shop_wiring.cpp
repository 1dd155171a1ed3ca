/*
 * Registers the goods of the shop, popups, stamina and heroes, and gives the shop its way to the
 * hero detail box, the level box and the tutorial.
 */
#include "app/wiring/wired_heroes.h"
#include "app/wiring/wiring.h"
#include "lobby/guide/ui_guide_controllor.h"
#include "lobby/heroes/character_detail_controllor.h"
#include "lobby/heroes/hero_purchase.h"
#include "lobby/heroes/one_key_to_full_level_controllor.h"
#include "lobby/levels/level_info_controllor.h"
#include "shop/gifts/gift_package_controllor.h"
#include "shop/popups/diamond_popups.h"
#include "shop/shop_links.h"
#include "shop/stamina/strength_item.h"

namespace Marbeck {
namespace {

// The base class switches the heroes of the detail box, so only the upgrade box is left to handle
// here.
class WiredShopHeroDetail : public WiredHeroes<ShopHeroDetail, CharacterDetailControllor> {
  void InitFullUpgradeBox() override {
    const auto* detail = CharacterDetailControllor::Instance();
    auto* fullUpgrade = OneKeyToFullLevelControllor::Instance();
    // The upgrade box takes over the model that the detail box has now, so with either box missing
    // nothing is set.
    if (detail && fullUpgrade) fullUpgrade->InitData(detail->iCurModelId());
  }
};

class WiredShopLevelBox : public ShopLevelBox {
  SceneObject* RightColumn() override {
    const auto* box = LevelInfoControllor::Instance();
    // A level box that exists but is inactive counts as absent, and the caller gets null.
    return box && box->IsActive() ? &box->Part("RightContent") : nullptr;
  }
};

class WiredShopTutorial : public ShopTutorial {
  void Show(UIGuideType step) override {
    if (auto* guide = UIGuideControllor::Instance()) guide->Show(step);
  }
};

}  // namespace

void WireShopLayer() {
  GiftPackageControllor::RegisterGoods();
  RegisterDiamondPopupGoods();
  StrengthItem::RegisterGoods();
  RegisterHeroGoods();
  OneKeyToFullLevelControllor::RegisterGoods();
  Provide<ShopHeroDetail, WiredShopHeroDetail>();
  Provide<ShopLevelBox, WiredShopLevelBox>();
  Provide<ShopTutorial, WiredShopTutorial>();
}

}  // namespace Marbeck

#include "app/wiring/shop_wiring.h"

#include "data/profile/profile_observer.h"
#include "race/presenters/race_bookkeeping.h"
#include "shop/diamonds/shop_controllor.h"
#include "shop/gifts/auto_gift_checker.h"

namespace Marbeck {
namespace {

class OpenShop : public ProfileShop {
 public:
  void RefreshDoubleCoinShow() override {
    if (auto* shop = ShopControllor::Instance()) shop->RefreshDoubleCoinShow();
  }
};

class AutomaticGifts : public RaceOffers {
 public:
  bool IsGiftWaitingOnLevelMap() override {
    return AutoGiftChecker::ForeseeAutoGiftCheck(AutomaticGiftName::DoubleCoin) &&
           AutoGiftChecker::iEnterLevelSelectTimes() == 0;
  }
};

}  // namespace

void WireShop() {
  Provide<ProfileShop, OpenShop>();
  Provide<RaceOffers, AutomaticGifts>();
}

}  // namespace Marbeck

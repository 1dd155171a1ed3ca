/*
 * Gives the profile its way to the achievements, the edition setting and the shop. The profile
 * calls an interface, and a small class here passes the call on to the instance that exists at
 * that moment. WireDataLayer binds these classes together with two ready-made implementations.
 */
#include "activities/achievements/achievement_check_manager.h"
#include "app/wiring/wiring.h"
#include "data/profile/profile_observer.h"
#include "online/cloud/online_profile_account.h"
#include "shop/diamonds/shop_controllor.h"
#include "shop/offers/offered_level_gifts.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck {
namespace {

class WiredProfileAchievements : public ProfileAchievements {
  void Check(AchievementType type, int amount) override { AchievementCheckManager::Instance().Check(type, amount); }
  void RefreshIds(const std::vector<int>& ids) override { AchievementCheckManager::Instance().RefreshIds(ids); }
  void RefreshAlreadyDone(const std::vector<int>& claimedIds) override {
    AchievementCheckManager::Instance().RefreshAlreadyDone(claimedIds);
  }
};

class WiredProfileHost : public ProfileHost {
  std::optional<PayVersionItemType> Edition() override {
    const PlatformSetting* bridge = PlatformSetting::Instance();
    // Empty means that no bridge exists, which stays distinct from LiBaoBai, the edition whose
    // value is 0.
    return bridge ? std::optional(bridge->payVersionType) : std::nullopt;
  }
};

class WiredProfileShop : public ProfileShop {
  void RefreshDoubleCoinShow() override {
    // A refresh without a shop instance is dropped, not kept for later.
    if (auto* shop = ShopControllor::Instance()) shop->RefreshDoubleCoinShow();
  }
};

}  // namespace

void WireDataLayer() {
  Provide<ProfileAccount, OnlineProfileAccount>();
  Provide<ProfileAchievements, WiredProfileAchievements>();
  Provide<ProfileHost, WiredProfileHost>();
  Provide<ProfileShop, WiredProfileShop>();
  Provide<LevelGiftOffers, OfferedLevelGifts>();
}

}  // namespace Marbeck

/*
 * Adds the shop's component types to the registry, each under a string name. Some headers bring
 * more than one of these types, so there are fewer includes than registrations.
 */
#include "shop/components.h"

#include "platform/core/component_registry.h"
#include "shop/balance_pill.h"
#include "shop/diamonds/catalog_pager.h"
#include "shop/diamonds/shop_controllor.h"
#include "shop/diamonds/shop_item.h"
#include "shop/diamonds/shop_second_sure_controllor.h"
#include "shop/diamonds/velmora_custom_recharge_dialog.h"
#include "shop/gifts/gift_package_controllor.h"
#include "shop/popups/cash_popups.h"
#include "shop/popups/diamond_popups.h"
#include "shop/popups/month_card_popups.h"
#include "shop/stamina/strength_controllor.h"
#include "shop/stamina/strength_item.h"
#include "shop/tap_game/common_gift.h"
#include "shop/tap_game/common_gift_award.h"

namespace Marbeck {

// The compiler doesn't tie a string to its type: renaming a class leaves its registered name as it
// was, and whatever looks a component up by name depends on that string. Keep the two in step, and
// add a line here for each new shop component. The list is alphabetical, which makes a gap or a
// duplicate easy to spot.
void RegisterShopComponents(ComponentRegistry& registry) {
  registry.Add<BalancePill>("BalancePill");
  registry.Add<CatalogPager>("CatalogPager");
  registry.Add<CommonGift>("CommonGift");
  registry.Add<CommonGiftAward>("CommonGiftAward");
  registry.Add<DiscountGiftControllor>("DiscountGiftControllor");
  registry.Add<DoubleCoinControllor>("DoubleCoinControllor");
  registry.Add<FourStarControllor>("FourStarControllor");
  registry.Add<GiftPackageControllor>("GiftPackageControllor");
  registry.Add<MonthCardGiftControllor>("MonthCardGiftControllor");
  registry.Add<MonthCardGiftRewardControllor>("MonthCardGiftRewardControllor");
  registry.Add<NewPlayerGiftControllor>("NewPlayerGiftControllor");
  registry.Add<PassGiftControllor>("PassGiftControllor");
  // Ends in Controller, unlike its neighbours, in both type and string, so a search for the other
  // ending misses it.
  registry.Add<RemoveAdsController>("RemoveAdsController");
  registry.Add<ShopControllor>("ShopControllor");
  registry.Add<ShopItem>("ShopItem");
  registry.Add<ShopSecondSureControllor>("ShopSecondSureControllor");
  registry.Add<StrengthControllor>("StrengthControllor");
  registry.Add<StrengthItem>("StrengthItem");
  registry.Add<ThreeStarControllor>("ThreeStarControllor");
  registry.Add<VelmoraCustomRechargeDialog>("VelmoraCustomRechargeDialog");
  registry.Add<ZerandorFamilyControllor>("ZerandorFamilyControllor");
}

}  // namespace Marbeck

/*
 * Picks the next window to open over the level box and falls back on the guide. DelayCheckGiftBag
 * starts with the month card and passes on to OpenAfterMonthCard, which tries the new-player,
 * discount and common gifts in that order. The conditions are read from the profile and settings
 * at each call and nothing is kept here, so the chain can be entered at any of its functions.
 */
#include "shop/gifts/gift_chain.h"

#include "data/profile/player_data.h"
#include "shop/gifts/auto_gift_checker.h"
#include "shop/offer_events.h"
#include "shop/offers/commerce_rules.h"
#include "shop/shop_links.h"
#include "ui/global_const.h"
#include "ui/navigation/box_manager.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck::ScriptsUIScene::GiftChain {
namespace {

using Event = CollectInfoEvent::EventType;

void OpenAutomatically(UISceneModuleType module, Event event) {
  SendStateEvent(event, "pop up automatically");
  ShowModule(module);
}

bool IsMonthCardOnOffer() {
  PlayerData& profile = PlayerData::Instance();
  return profile.GetIsShowedMonthCardGift() && !profile.GetMonthCardGiftState() &&
         !AutoGiftChecker::IsNoAutoGiftVer() &&
         PlatformSetting::GetOrCreate().platformType == PlatformItemType::LianTong &&
         CommerceRules::CanBeBought(PayType::MonthCardGift);
}

bool IsNewPlayerGiftOnOffer() {
  return IsEdition(PayVersionItemType::Mirtane) && !PlayerData::Instance().GetHuiKuiMiniGiftState() &&
         CommerceRules::CanBeBought(PayType::NewPlayerGift);
}

}  // namespace

void DelayCheckGiftBag() {
  PlayerData& profile = PlayerData::Instance();
  // A reward not yet collected comes before any offer. Once it is collected, the card's state also
  // makes IsMonthCardOnOffer false, so the chain moves on.
  if (profile.GetMonthCardGiftState() && !profile.GetMonthCardGiftRewardsState()) {
    ShowModule(UISceneModuleType::MonthCardGiftReward);
  } else if (IsMonthCardOnOffer()) {
    ShowModule(UISceneModuleType::MonthCardGift);
  } else {
    OpenAfterMonthCard();
  }
}

void OpenAfterMonthCard() {
  if (IsNewPlayerGiftOnOffer()) {
    OpenAutomatically(UISceneModuleType::NewPlayerGift, Event::Gift_NewPlayerGet);
  } else if (AutoGiftChecker::CTypeGiftBagEnabled()) {
    OpenAutomatically(UISceneModuleType::DiscountGift, Event::Gift_LimitTime);
  } else if (!OpenCommonGift()) {
    // OpenCommonGift opens its own window and tells whether it did, so the guide comes only when
    // no gift opened.
    OpenGuide();
  }
}

bool OpenCommonGift() {
  const PlatformSetting* host = PlatformSetting::Instance();
  // Missing platform settings count as switched off, which lets the chain go on to the guide.
  if (!host || !host->IsOpenCommonGiftType() || PlayerData::Instance().GetCommonGiftIsBuy()) return false;
  ShowModule(UISceneModuleType::CommonGift);
  return true;
}

void OpenGuide() {
  if (GlobalConst::StartGameGuideEnabled()) Service<ShopTutorial>().Show(UIGuideType::LevelInfoGuide);
}

}  // namespace Marbeck::ScriptsUIScene::GiftChain

#include "shop/gifts/gift_chain.h"

#include "data/profile/player_data.h"
#include "shop/gifts/auto_gift_checker.h"
#include "shop/offer_box.h"
#include "shop/offer_events.h"
#include "shop/shop_links.h"
#include "ui/navigation/box_manager.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck::ScriptsUIScene::GiftChain {

void OpenAfterMonthCard() {
  using Event = CollectInfoEvent::EventType;
  if (IsEdition(PayVersionItemType::Mirtane) && !PlayerData::Instance().GetHuiKuiMiniGiftState()) {
    SendStateEvent(Event::Gift_NewPlayerGet, "pop up automatically");
    ShowModule(UISceneModuleType::NewPlayerGift);
  } else if (AutoGiftChecker::CTypeGiftBagEnabled()) {
    SendStateEvent(Event::Gift_LimitTime, "pop up automatically");
    ShowModule(UISceneModuleType::DiscountGift);
  } else if (!OpenCommonGift()) {
    OpenGuide();
  }
}

bool OpenCommonGift() {
  const PlatformSetting* host = PlatformSetting::Instance();
  if (!host || !host->IsOpenCommonGiftType() || PlayerData::Instance().GetCommonGiftIsBuy()) return false;
  ShowModule(UISceneModuleType::CommonGift);
  return true;
}

void OpenGuide() {
  if (GlobalConst::StartGameGuideEnabled()) Service<ShopTutorial>().Show(UIGuideType::LevelInfoGuide);
}

}  // namespace Marbeck::ScriptsUIScene::GiftChain

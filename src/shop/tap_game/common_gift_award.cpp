/*
 * Loads one award row when the box is made and shows it in the slots. The button grants the items,
 * and hiding the box then leads on to the guide.
 */
#include "shop/tap_game/common_gift_award.h"

#include <algorithm>

#include "data/tables/reward_data.h"
#include "shop/gifts/gift_chain.h"
#include "shop/offer_events.h"
#include "shop/offer_grants.h"

namespace Marbeck::ScriptsUIScene {
namespace {

constexpr int kAwardRow = 1;

}  // namespace

void CommonGiftAward::Init() {
  RegisterInstance();
  OnButton("GetButton", [this] { GetOnClick(); });
  const CommonGiftAwardData& awards = CommonGiftAwardData::Instance();
  // Types and counts are kept from the same row that fills the slots, so that `GetOnClick` grants
  // what the player was shown.
  AwardTypeArr = awards.GetAwardType(kAwardRow);
  AwardCountArr = awards.GetAwardCount(kAwardRow);
  std::vector<std::string> icons = awards.GetAwardIconName(kAwardRow);
  std::ranges::replace(icons, "coin_icon", "coin_2");
  FillSlots(icons, AwardCountArr, "");
}

void CommonGiftAward::Hide() {
  OfferBox::Hide();
  Object().SetActive(false);
  GiftChain::OpenGuide();
}

void CommonGiftAward::GetOnClick() {
  GrantItems(AwardTypeArr, AwardCountArr, "Common Gift Award");
  SendStateEvent(CollectInfoEvent::EventType::CommonGift, "Number of times to receive rewards");
  Hide();
}

}  // namespace Marbeck::ScriptsUIScene

#include "shop/tap_game/common_gift_award.h"

#include <algorithm>

#include "data/tables/reward_data.h"
#include "online/commerce/velmora_wallet.h"
#include "shop/gifts/gift_chain.h"
#include "shop/offer_events.h"

namespace Marbeck::ScriptsUIScene {
namespace {

constexpr int kAwardRow = 1;

}  // namespace

void CommonGiftAward::Init() {
  RegisterInstance();
  OnButton("GetButton", [this] { GetOnClick(); });
  const CommonGiftAwardData& awards = CommonGiftAwardData::Instance();
  std::vector<std::string> icons = awards.GetAwardIconName(kAwardRow);
  std::ranges::replace(icons, "coin_icon", "coin_2");
  FillSlots(icons, awards.GetAwardCount(kAwardRow), "");
}

void CommonGiftAward::Hide() {
  OfferBox::Hide();
  Object().SetActive(false);
  GiftChain::OpenGuide();
}

void CommonGiftAward::GetOnClick() {
  const std::vector<ItemType> types = CommonGiftAwardData::Instance().GetAwardType(kAwardRow);
  const std::vector<int> counts = CommonGiftAwardData::Instance().GetAwardCount(kAwardRow);
  for (std::size_t i = 0; i < std::min(types.size(), counts.size()); ++i) {
    VelmoraWalletItem::AddItem(types[i], counts[i], "Common Gift Award", std::to_string(i));
  }
  SendStateEvent(CollectInfoEvent::EventType::CommonGift, "Number of times to receive rewards");
  Hide();
}

}  // namespace Marbeck::ScriptsUIScene

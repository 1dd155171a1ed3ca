#include "shop/offer_grants.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/profile/player_data.h"
#include "online/commerce/velmora_wallet.h"
#include "platform/core/random.h"
#include "shop/offers/pay_json_data.h"

namespace Marbeck::ScriptsUIScene {

// A box can be paid for again and again, so each time is counted: the count and the items reach the file in one write.
void GrantItems(const std::vector<ItemType>& types, const std::vector<int>& counts, std::string_view source,
                std::string_view detailPrefix) {
  PlayerData& player = PlayerData::Instance();
  const auto held = player.HoldSaves();
  const std::string time = Random::UniqueName();
  for (std::size_t i = 0; i < std::min(types.size(), counts.size()); ++i) {
    VelmoraWalletItem::AddItem(types[i], counts[i], source, fmt::format("{}{}_{}", detailPrefix, time, i));
  }
  player.SaveData();
}

void GrantOfferItems(PayType offer, std::string_view source, std::string_view detailPrefix) {
  PayJsonData& offers = PayJsonData::Instance();
  GrantItems(offers.GetGiftItemsTypeArr(offer), offers.GetGiftItemsCountsArr(offer), source, detailPrefix);
}

}  // namespace Marbeck::ScriptsUIScene

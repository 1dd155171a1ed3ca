#include "shop/offer_grants.h"

#include <algorithm>

#include "online/commerce/velmora_wallet.h"
#include "shop/offers/pay_json_data.h"

namespace Marbeck::ScriptsUIScene {

void GrantItems(const std::vector<ItemType>& types, const std::vector<int>& counts, std::string_view source,
                std::string_view detailPrefix) {
  for (std::size_t i = 0; i < std::min(types.size(), counts.size()); ++i) {
    VelmoraWalletItem::AddItem(types[i], counts[i], source, std::string(detailPrefix) + std::to_string(i));
  }
}

void GrantOfferItems(PayType offer, std::string_view source, std::string_view detailPrefix) {
  PayJsonData& offers = PayJsonData::Instance();
  GrantItems(offers.GetGiftItemsTypeArr(offer), offers.GetGiftItemsCountsArr(offer), source, detailPrefix);
}

}  // namespace Marbeck::ScriptsUIScene

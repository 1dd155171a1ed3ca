/*
 * Answers questions about a shop row by first turning its number into an offer, then asking the
 * pay table for money matters and the offer configuration for title and contents. Picture, count
 * and item type come from the first item of the contents alone.
 */
#include "shop/offers/pay_data.h"

#include "data/tables/reward_data.h"
#include "shop/offers/commerce_rules.h"
#include "shop/offers/pay_json_data.h"

namespace Marbeck::ScriptsData {
namespace {

// Entries are separated by '|', and each holds a reward id and a count: "2*599" gives id 2 and
// count 599.
RewardAmount FirstItem(PayType offer) {
  const std::string content = PayJsonData::Instance().GetContent(offer);
  return RewardAmount::Parse(Split(content, '|').front());
}

}  // namespace

int ShopData::GetPayId(int id) const {
  // The two tables number their rows differently, so `id` can't be used in the pay table directly;
  // the offer's own number is the row there.
  return PayData::Instance().GetPayCode(GetPayJsonType(id));
}

float ShopData::GetCost(int id) const {
  return PayData::Instance().GetCost(GetPayJsonType(id));
}

std::string ShopData::GetItemName(int id) const {
  return PayJsonData::Instance().GetGiftTitle(GetPayJsonType(id));
}

std::string ShopData::GetIconName(int id) const {
  return RewardData::Instance().GetIconName(FirstItem(GetPayJsonType(id)).rewardId);
}

int ShopData::GetCount(int id) const {
  return FirstItem(GetPayJsonType(id)).count;
}

ItemType ShopData::GetItemType(int id) const {
  return RewardData::Instance().GetItemType(FirstItem(GetPayJsonType(id)).rewardId);
}

int ShopData::GetIndex(PayType payType) const {
  // The first matching row wins if several name the same offer. 0 is free to mean "none", as rows
  // count from 1.
  for (const int id : GetIds()) {
    if (GetPayJsonType(id) == payType) return id;
  }
  return 0;
}

std::vector<int> ShopData::GetVisibleIndices() const {
  auto ids = GetIds();
  // Filters a list of its own, so the table keeps its rows and the remaining ids keep their order.
  std::erase_if(ids, [this](int id) { return !CommerceRules::IsVisibleInCashShop(GetPayJsonType(id)); });
  return ids;
}

}  // namespace Marbeck::ScriptsData

/*
 * Turns the table's entries for a sign-in day into gifts and grants them. Whether an entry means a
 * hero or an item is settled when the list is built, from the heroes owned at that moment;
 * granting follows that choice without checking again.
 */
#include "activities/sign_in/sign_in_rewards.h"

#include <algorithm>

#include "activities/stored_list.h"
#include "data/profile/owned_heroes.h"
#include "data/profile/player_data.h"
#include "data/tables/goal_data.h"
#include "data/tables/model_data.h"
#include "data/tables/reward_data.h"
#include "data/tools/id_tool.h"
#include "online/commerce/velmora_wallet.h"

namespace Marbeck::ScriptsUIScene {
namespace {

// An entry of several ids joined by "^" offers the first as a hero and the last as the substitute.
// "12^5" with count 3 gives hero 12, or three of reward 5 if the hero is owned. A single id is a
// reward, and an entry without ids falls back to reward 0.
SignInGift Resolve(std::string_view entry, int count) {
  const std::vector<int> ids = ConvertTool::StringToAnyTypeArray<int>(entry, '^');
  if (ids.size() > 1 && !OwnsHero(IDTool::GetModelType(ids.front()))) {
    const ModelData& heroes = ModelData::Instance();
    return {.heroModelId = ids.front(), .name = heroes.GetName(ids.front()), .icon = heroes.GetPlayerIcon(ids.front())};
  }
  const RewardData& rewards = RewardData::Instance();
  const int id = ids.empty() ? 0 : ids.back();
  return {
      .item = rewards.GetItemType(id), .count = count, .name = rewards.GetName(id), .icon = rewards.GetIconName(id)};
}

}  // namespace

std::vector<SignInGift> SignInGift::OfDay(int day) {
  const std::vector<std::string> entries = SignInData::Instance().GetRewardIdArr(day);
  // Padded with zeros, so that each entry has a count to index even if the table lists fewer.
  const std::vector<int> counts = Resized(SignInData::Instance().GetRewardCountArr(day), entries.size());
  std::vector<SignInGift> gifts;
  for (std::size_t i = 0; i < entries.size(); ++i) gifts.push_back(Resolve(entries[i], counts[i]));
  return gifts;
}

void SignInGift::GrantReward(std::string_view occasion) const {
  // Checked first, because a hero gift leaves item at its default, Coin.
  if (heroModelId != 0) {
    PlayerData::Instance().UpdateModelState(heroModelId);
  } else if (item == ItemType::Jewel) {
    VelmoraWalletItem::AddJewel(count, "Sign In Reward", occasion);
  } else {
    PlayerData::Instance().AddItemNum(item, count);
  }
}

}  // namespace Marbeck::ScriptsUIScene

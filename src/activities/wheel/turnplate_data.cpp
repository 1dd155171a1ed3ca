/*
 * Pays out the wheel's prizes and picks the sector for a turn. The configuration holds two sets of
 * weights, DrawSector turns a set into a sector number, and AddAward takes such a number as the
 * row id of the prize.
 */
#include "activities/wheel/turnplate_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "activities/configuration.h"
#include "data/profile/player_data.h"
#include "online/account/velmora_auth_session.h"
#include "online/collect_info_event.h"
#include "online/commerce/velmora_wallet.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace Marbeck::ScriptsUIScene {
void TurnplateData::AddAward(int id, std::string_view occasion) const {
  PlayerData& player = PlayerData::Instance();
  const std::string type = GetItemType(id);
  const int count = GetAwardCount(id);
  // Phone credit has a balance of its own and leaves here, so no event is sent for it.
  if (IsPhoneCredit(id)) return player.SetHuaFeiAmount(player.GetHuaFeiAmount() + static_cast<float>(count));
  if (type != EnumName(ItemType::Jewel)) {
    player.AddItemNum(type, count);
  } else if (VelmoraAuthSession::HasStoredSession()) {
    // Jewels go through the wallet, not the item counts. Without a stored session nothing is
    // granted, and the return below also skips the event.
    VelmoraWalletItem::AddJewel(count, "Turnplate Reward", occasion);
  } else {
    return Log::Warning("[VelmoraPayment] Turnplate jewel reward skipped because login session is missing.");
  }
  CollectInfoEvent::SendEvent(
      CollectInfoEvent::EventType::Turnplate,
      {"type_" + type, "quantity_" + std::to_string(count), "Level", std::to_string(player.GetSelectedLevel())});
}

TurnplateJsonData::TurnplateJsonData() : configuration_(ReadConfiguration("TurnplateJsonData")) {}

std::vector<int> TurnplateJsonData::GetProbability(bool money) const {
  return IntsOf(RequiredValue(configuration_, money ? "MoneyProbability" : "NoMoneyProbability"));
}

OnlineActivityData::OnlineActivityData() : addresses_(ReadConfiguration("OnlineActivity")) {}

std::optional<int> DrawSector(std::vector<int> weights) {
  // Missing weights count as 0, and those past the eighth are dropped.
  weights.resize(TurnplateData::kSectorCount);
  std::vector<int> sums(weights.size());
  std::inclusive_scan(weights.begin(), weights.end(), sums.begin(),
                      [](int sum, int weight) { return SaturateToInt(std::int64_t{sum} + weight); });
  if (sums.back() <= 0) return std::nullopt;
  // The first sum that reaches the number wins. Weights 10, 0 and 30 give the sums 10, 10 and 40:
  // a 10 picks sector 0 and an 11 picks sector 2. Sector 1 can't come up, as its sum doesn't rise.
  const int drawn = Random::Range(0, sums.back()) + 1;
  return static_cast<int>(std::ranges::find_if(sums, [&](int sum) { return drawn <= sum; }) - sums.begin());
}

}  // namespace Marbeck::ScriptsUIScene

/*
 * Answers the level questions that need more than the level table. Star rewards are completed from
 * the reward table, and a gift is open while the player hasn't taken it and its offer lists the
 * level.
 */
#include "data/tables/level_data.h"

#include <fmt/core.h>

#include "data/profile/player_data.h"
#include "data/tables/level_gift_offers.h"
#include "data/tables/reward_data.h"

namespace Marbeck::ScriptsData {
namespace {

bool IsOffered(PayType offer, int level) {
  return Service<LevelGiftOffers>().IsOfferedOn(offer, level);
}

}  // namespace

// With starNum 2 the column is LevelAward2Star. An entry 3=50 looks up reward 3 and comes out as
// its name, type and icon followed by 50.
std::string LevelData::GetLevelAwardStarStr(int starNum, int id) const {
  const RewardData& rewards = RewardData::Instance();
  std::vector<std::string> described;
  for (const std::string& entry : List<std::string>(fmt::format("LevelAward{}Star", starNum), id)) {
    const auto [reward, count] = RewardAmount::Parse(entry, '=');
    described.push_back(fmt::format("{}={}={}={}", rewards.GetName(reward), EnumName(rewards.GetItemType(reward)),
                                    rewards.GetIconName(reward), count));
  }
  return ConvertTool::AnyTypeListToString(described, "|");
}

bool LevelData::GetYizeGiftState(int level) const {
  return !PlayerData::Instance().GetYizeGiftGetedState(level) && IsOffered(PayType::InnerGameGift, level);
}

// Checks the same taken flag as the paid in-race gift, so taking either one closes both.
bool LevelData::GetFreeYizeGiftState(int level) const {
  return !PlayerData::Instance().GetYizeGiftGetedState(level) && IsOffered(PayType::FreeInnerGameGift, level);
}

bool LevelData::GetPassGameGiftState(int level) const {
  return !PlayerData::Instance().GetPassGameGiftGetedState(level) && IsOffered(PayType::RewardsGift3Stars, level);
}

}  // namespace Marbeck::ScriptsData

/*
 * Draws one achievement chain and carries out its claim. InitData reads the chain's slot and
 * derives the state that decides the buttons, the stars and the place in the list. A click on a
 * claimable row advances the chain, grants the rewards, saves and then raises the signal on which
 * the list reads all rows again.
 */
#include "activities/achievements/achievement_item.h"

#include <fmt/format.h>

#include <tuple>

#include "activities/achievements/achievement_check_manager.h"
#include "activities/view_parts.h"
#include "data/profile/player_data.h"
#include "data/tables/goal_data.h"
#include "data/tables/reward_data.h"
#include "online/commerce/velmora_wallet.h"
#include "ui/audio/audio_manger.h"

namespace Marbeck::ScriptsUIScene {
namespace {

void GrantRewardsOf(int id) {
  const std::vector<int> rewardIds = AchievementData::Instance().GetRewardIdArr(id);
  const std::vector<int> counts = AchievementData::Instance().GetRewardCountArr(id);
  for (std::size_t i = 0; i < rewardIds.size(); ++i) {
    // Rewards and counts are matched by position, and too few counts make at() throw. The last
    // argument differs for each reward: the two rewards of achievement 7 give 7_0 and 7_1.
    VelmoraWalletItem::AddItem(RewardData::Instance().GetItemType(rewardIds[i]), counts.at(i), "Achievement",
                               fmt::format("{}_{}", id, i));
  }
}

}  // namespace

void AchievementItem::Init(int index) {
  // The slot stays the same for the row's life, while the achievement id in it changes as the
  // chain advances.
  achievementIndex = index;
  for (const char* button : {"GetButton", "GrayButton"}) OnClick(button, [this] { GetOnClick(); });
}

void AchievementItem::InitData() {
  const AchievementData& table = AchievementData::Instance();
  PlayerData& player = PlayerData::Instance();
  achievementId = player.GetAchievementIds(achievementIndex);
  achievementLevel = table.GetLevel(achievementId);
  SetIcon("IconImage", table.GetIconName(achievementId));
  SetText("TitleText", table.GetTitleName(achievementId));
  SetText("DescText", table.GetDesc(achievementId));
  const std::vector<int> rewardCounts = table.GetRewardCountArr(achievementId);
  SetText("Coins/Label", fmt::format("x{}", rewardCounts.at(0)));
  SetText("Jewels/Label", fmt::format("x{}", rewardCounts.at(1)));

  const int targetNum = table.GetTargetNum(achievementId);
  const float progress = player.GetAchievementCurrentNum(achievementIndex);
  // Fractions are cut off before the comparison, so 9.9 of 10 shows as 9 and can't be claimed yet.
  const auto curNum = static_cast<int>(std::clamp(progress, 0.0f, static_cast<float>(targetNum)));
  ShowProgress(*this, curNum, targetNum);
  // Has to come before the comparison: a finished chain still holds its full progress and would
  // look claimable again.
  if (player.GetAchievementAreadyIsGet(achievementIndex) != 0) return SetGetState(GetState::AfterGet);
  SetGetState(curNum < targetNum ? GetState::BeforeGet : GetState::NowGet);
}

void AchievementItem::SetGetState(GetState state) {
  getState = state;
  SetShown("NowGet", state == GetState::NowGet);
  SetShown("GrayButton", state == GetState::BeforeGet);
  SetShown("AfterGet", state == GetState::AfterGet);
  SetShown("ContentGO", state != GetState::AfterGet);
  SetIcon("Ground", state == GetState::NowGet ? "card_selected" : "card");
  // The current level counts as claimed only once the chain is finished: a chain at level 2 shows
  // one star, a finished one at level 3 shows three.
  const int levelsClaimed = state == GetState::AfterGet ? achievementLevel : achievementLevel - 1;
  for (int level = 1; level <= AchievementCheckManager::AchiecementLevelMax; ++level) {
    SetIcon(fmt::format("Star{}", level), level <= levelsClaimed ? "star_on" : "star_off");
  }
}

bool AchievementItem::CompareAchievementItem(const AchievementItem* x, const AchievementItem* y) {
  return std::tie(x->getState, x->achievementLevel, x->achievementId) <
         std::tie(y->getState, y->achievementLevel, y->achievementId);
}

void AchievementItem::GetOnClick() {
  PlaySound(SoundName::CashMachine);
  PlayEffect(Part("OnClickParticle"));
  // The gray button comes here too, so it gives the sound and the effect but no reward.
  if (!IsClaimable()) return;
  {
    // The level claimed and its rewards reach the file in one write.
    PlayerData& player = PlayerData::Instance();
    const auto held = player.HoldSaves();
    // Advance can raise the progress signal, which makes the list read this row again and puts the
    // next level's id in achievementId. Without this copy the rewards of the wrong level would be
    // granted.
    const int claimedId = achievementId;
    AchievementCheckManager::Instance().Advance(achievementIndex);
    GrantRewardsOf(claimedId);
    player.SaveData();
  }
  claimed.Raise();
}

}  // namespace Marbeck::ScriptsUIScene

/*
 * Turns a finished race into credits and records. Endless runs and won levels add their coins and
 * eggs to the profile, send jewels or drops to the wallet under a name unique to the race, and
 * then report to missions, events and achievements; a loss is only recorded. The settle functions
 * read the race's counts from GameData and CarManager, so they have to run while those still hold
 * the race. Calling one twice would credit the race twice, since each call makes a new race name.
 */
#include "race_ui/ending/race_rewards.h"

#include <numeric>

#include "activities/achievements/achievement_check_manager.h"
#include "activities/missions/daily_mission_check_manager.h"
#include "data/profile/player_data.h"
#include "data/tables/wu_jing_data.h"
#include "online/account/velmora_auth_session.h"
#include "online/collect_info_event.h"
#include "online/commerce/velmora_wallet.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/text/numbers.h"
#include "race/cars/car_move.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_data.h"
#include "race_ui/offers/game_passed_gfit_controllor.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr int kMaxLevel = 40;

/// Gives the number of coins.
int GrantPickups() {
  const GameData& race = *GameData::Instance();
  const int coins = CreditedCoins(race.curCoin, race.AddCoinPecent);
  PlayerData::Instance().AddItemNum(ItemType::ColorEgg, race.curEggCount);
  PlayerData::Instance().AddItemNum(ItemType::Coin, coins);
  return coins;
}

/// Names the race that is being settled by its level and a number that no other race has, on any device.
std::string CountRace(int level) {
  return fmt::format("L{}_R{}", level, Random::UniqueName());
}

void SubmitClassicJewelReward(std::string_view race, int jewelCount) {
  if (jewelCount <= 0) return;
  // Without a stored session the jewels aren't credited; the rest of the settlement goes on.
  if (!VelmoraAuthSession::HasStoredSession()) {
    return Log::Warning("[VelmoraPayment] Classic mode jewel reward skipped because login session is missing.");
  }
  VelmoraWalletItem::AddJewel(jewelCount, "Classic Mode Reward", race);
}

void MarkLuckyNumber(int distance) {
  PlayerData& profile = PlayerData::Instance();
  // The longest ending is tested first: 2168 also ends in 8, and would otherwise set the state for
  // 8. A distance of 21 sets the state for 1, and one of 12 sets none.
  if (distance % 1000 == 168) return profile.SetLuckyNumbersOneSixEightState(true);
  if (distance % 10 == 1) return profile.SetLuckyNumbersOneState(true);
  if (distance % 10 == 6) return profile.SetLuckyNumbersSixState(true);
  if (distance % 10 == 8) return profile.SetLuckyNumbersEightState(true);
}

void CountForActivities(int distance) {
  PlayerData& profile = PlayerData::Instance();
  const PlatformSetting& host = PlatformSetting::GetOrCreate();
  if (host.isOpenGamePlayingActivity) {
    // The sum is made in 64 bits and then limited to the range of int, so a large score can't
    // overflow.
    profile.SetGamePlayingActivityScore(SaturateToInt(std::int64_t{profile.GetGamePlayingActivityScore()} + distance));
  }
  if (host.isOpenLuckyNumbersActivity) MarkLuckyNumber(distance);
  DailyMissionCheckManager::Instance().Check(DailyMissionType::ClassModel, 1);
}

/// True when that opens the endless mode.
bool AdvanceFrontier(int wonLevel) {
  PlayerData& profile = PlayerData::Instance();
  // Only a win on the current challenge level moves it on; replaying an earlier level changes
  // nothing and opens nothing.
  if (profile.GetCurrentChallengeLevel() != wonLevel) return false;
  // Winning level 12 makes 13 the current one, while winning level 40 leaves it at 40.
  profile.SetCurrentChallengeLevel(std::min(wonLevel + 1, kMaxLevel));
  return GlobalConst::UnlockWujinLevel() == wonLevel + 1 && !PlatformSetting::GetOrCreate().IsReviewEdition();
}

std::vector<std::pair<ItemType, int>> GrantDrops(std::string_view race) {
  std::vector<std::pair<ItemType, int>> drops;
  for (const auto& [item, count] : GameData::Instance()->RewardDic) {
    // Empty entries are skipped before the number below is taken, so the granted drops are
    // numbered without gaps.
    if (count < 1) continue;
    // The number of drops granted so far ends the name, which gives each drop of a race its own:
    // the first on level 7 is "L7_R", the unique part and "_0", the next the same with "_1".
    VelmoraWalletItem::AddItem(item, count, "Game Ending Score", fmt::format("{}_{}", race, drops.size()));
    drops.emplace_back(item, count);
  }
  return drops;
}

void ReportLevelResult(const char* result) {
  CollectInfoEvent::SendEventWithCount(
      CollectInfoEvent::EventType::Level_, std::to_string(PlayerData::Instance().GetSelectedLevel()),
      {"Level result", result, "Number of stars", std::to_string(GameData::Instance()->StarCount)});
}

AchievementType WinCounterOf(GameLevelModel mode) {
  if (mode == GameLevelModel::DualMeet) return AchievementType::DealMeatWinCount;
  if (mode == GameLevelModel::Weedout) return AchievementType::WeedoutWinCount;
  return mode == GameLevelModel::LimitTime ? AchievementType::LimitTimeWinCount : AchievementType::RankWinCount;
}

void CheckAchievement() {
  PlayerData& profile = PlayerData::Instance();
  const std::vector<int> stars = profile.GetLevelStarState();
  AchievementCheckManager& achievements = AchievementCheckManager::Instance();
  achievements.Check(AchievementType::UsePropCount_Total, GameData::Instance()->itemUseCount);
  achievements.Check(AchievementType::WinCountTotal, 1);
  achievements.Check(WinCounterOf(CarManager::Instance()->gameLevelModel), 1);
  achievements.Check(AchievementType::Level_Star_Count_Total,
                     SaturateToInt(std::accumulate(stars.begin(), stars.end(), std::int64_t{0})));
  achievements.Check(AchievementType::Level_Count, profile.GetCurrentChallengeLevel());
}

}  // namespace

int CreditedCoins(int collected, float factor) {
  // In the default rounding mode, 5 coins at a factor of 1.5 make 7.5 and give 8, and 3 coins make
  // 4.5 and give 4.
  return static_cast<int>(std::nearbyint(factor * static_cast<float>(collected)));
}

// Each settles the race in one write of the profile.
EndlessRewards SettleEndlessRun() {
  // The guard needs a name: as an unnamed temporary it would be gone at the end of this line,
  // before the changes it is meant to cover.
  const auto held = PlayerData::Instance().HoldSaves();
  const int distance = static_cast<int>(CarManager::Instance()->playerCarMove->moveLen);
  const EndlessRewards rewards{
      .distance = distance,
      .coins = GrantPickups(),
      .jewels = WuJingConfigData::Instance().GetJewelCountByDistance(static_cast<float>(distance)),
      .eggs = GameData::Instance()->curEggCount};
  // Endless runs have no level of their own and use 0, so their names begin with "L0_R".
  SubmitClassicJewelReward(CountRace(0), rewards.jewels);
  CollectInfoEvent::FinishLevel(0);
  CountForActivities(distance);
  PlayerData::Instance().SaveData();
  return rewards;
}

LevelRewards SettleWonLevel() {
  PlayerData& profile = PlayerData::Instance();
  const auto held = profile.HoldSaves();
  const int level = profile.GetSelectedLevel();
  const std::vector<int>& missionIds = GameData::Instance()->completeMissionIds;
  LevelRewards rewards{.unlocksEndless = AdvanceFrontier(level)};
  if (!missionIds.empty()) profile.SetLevelMissionState(level, missionIds);
  profile.SetNewPlayerToFalse();
  rewards.coins = GrantPickups();
  rewards.drops = GrantDrops(CountRace(level));
  GamePassedGfitControllor::Instance()->SaveData();

  ReportLevelResult("Victory");
  CollectInfoEvent::FinishLevel(level);
  profile.SetEachLevelFailCount(0);
  DailyMissionCheckManager::Instance().Check(DailyMissionType::LevelModel, 1);
  // Comes after the challenge level has moved and the gift box has stored the stars, because it
  // reads both back from the profile; earlier, it would miss this win.
  CheckAchievement();
  profile.SaveData();
  return rewards;
}

// A loss credits no coins, eggs or drops, whatever was picked up on the way.
void SettleLostLevel() {
  PlayerData& profile = PlayerData::Instance();
  const auto held = profile.HoldSaves();
  profile.SetEachLevelFailCount(1);
  ReportLevelResult("Fail");
  CollectInfoEvent::FailLevel(profile.GetSelectedLevel());
}

}  // namespace Marbeck::ScriptsUI

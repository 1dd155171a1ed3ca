/*
 * Holds the daily missions, counts play towards them, and stores their progress in the player's
 * profile. Init builds the list from the mission table and must come before the day is started or
 * resumed, since the saved lists are sized by it. Mission ids count from 1 and each mission sits
 * at its id minus 1, which the lookups here rely on. A claim marks the mission, moves its slot on
 * to the next one of the same type, pays, and then tells the listeners through a signal.
 */
#include "activities/missions/daily_mission_check_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "activities/stored_list.h"
#include "data/profile/player_data.h"
#include "data/tables/goal_data.h"
#include "data/tables/reward_data.h"
#include "online/account/velmora_auth_session.h"
#include "online/commerce/velmora_wallet.h"
#include "platform/core/log.h"
#include "platform/text/date_time.h"

namespace Marbeck::ScriptsUIScene {

void DailyMissionCheckManager::Init() {
  // A repeated call must not append the missions again or lose the counts gathered so far.
  if (!missionList.empty()) return;
  const DailyMissionData& table = DailyMissionData::Instance();
  for (int id = 1; id <= table.GetDataRow(); ++id) {
    // A type name that the enum does not know falls back to UseProp, so the mission stays in the
    // list and the ids keep matching the positions.
    const auto type = ConvertTool::StringToEnum<DailyMissionType>(table.GetMissionType(id));
    const RewardAmount reward = RewardAmount::Parse(table.GetMissionReward(id));
    missionList.push_back({.id = id,
                           .missionDes = table.GetMissionDes(id),
                           .missionType = type.value_or(DailyMissionType::UseProp),
                           .missionTarget = table.GetMissionTarget(id),
                           .missionRewardCount = reward.count,
                           .missionRewardType = reward.rewardId});
  }
}

// Counting goes on past the target and after a claim, so a follow-up mission starts with what was
// already done. With targets of 5 and 10 and a count of 7, claiming the first shows the second at
// 7 of 10.
void DailyMissionCheckManager::Check(DailyMissionType type, int num) {
  // Without this, a call before Init would save an empty list over the counts in the profile.
  if (missionList.empty()) return;
  for (DailyMissionDataStruct& mission : missionList) {
    if (mission.missionType != type) continue;
    // Added in 64 bits, so that the sum cannot overflow before it is brought back into the range
    // of int.
    mission.missionCurCount = SaturateToInt(std::int64_t{mission.missionCurCount} + num);
  }
  SaveCounts();
}

void DailyMissionCheckManager::StartOrResumeDay() {
  PlayerData& player = PlayerData::Instance();
  const DateTime now = DateTime::Now();
  const auto started = DateTime::Parse(player.GetDailyMissionDateTime());
  // A start date that is missing or cannot be parsed counts as a new day. Only the calendar day
  // matters: a start at 23:50 is over at 00:10.
  if (started && started->Date() == now.Date()) return LoadNum();
  CurMissionId = kFirstMissionIds;
  SaveSlots();
  player.SetDailyMissionDateTime(now.ToString());
  RreshNum();
}

void DailyMissionCheckManager::RreshNum() {
  for (DailyMissionDataStruct& mission : missionList) {
    mission.missionCurCount = 0;
    mission.isGetReward = false;
  }
  SaveState();
}

void DailyMissionCheckManager::LoadNum() {
  PlayerData& player = PlayerData::Instance();
  // A profile may hold fewer entries than the table has missions. Sizing the lists first keeps the
  // lookups by id in range.
  const std::vector<int> counts = Resized(player.GetDailyMissionCurNum(), missionList.size());
  const std::vector<int> states = Resized(player.GetDailyMissionState(), missionList.size());
  for (DailyMissionDataStruct& mission : missionList) {
    mission.missionCurCount = counts[mission.id - 1];
    mission.isGetReward = states[mission.id - 1] != 0;
  }
  const std::vector<int> ids = Resized(player.GetDailMissionCurMissionId(), dailyMissionCount);
  for (int slot = 0; slot < dailyMissionCount; ++slot) {
    // A stored id outside the table would make MissionIn throw, so the slot goes back to its first
    // mission: a 0 in slot 1 becomes 3.
    const bool isKnown = ids[slot] >= 1 && ids[slot] <= std::ssize(missionList);
    CurMissionId[slot] = isKnown ? ids[slot] : kFirstMissionIds[slot];
  }
}

void DailyMissionCheckManager::SaveCounts() const {
  std::vector<int> counts;
  for (const DailyMissionDataStruct& mission : missionList) counts.push_back(mission.missionCurCount);
  PlayerData::Instance().SetDailyMissionCurNum(counts);
}

void DailyMissionCheckManager::SaveState() const {
  SaveCounts();
  std::vector<int> states;
  for (const DailyMissionDataStruct& mission : missionList) states.push_back(mission.isGetReward ? 1 : 0);
  PlayerData::Instance().SetDailyMissionState(states);
}

void DailyMissionCheckManager::SaveSlots() const {
  PlayerData::Instance().SetDailyMissionCurMissionId({CurMissionId.begin(), CurMissionId.end()});
}

bool DailyMissionCheckManager::ChangeToNextLevelMission(int id) {
  // As ids count from 1, missionList[id] is already the following mission. For id 1 this compares
  // positions 1 and 0. The size check comes first because the last mission has no follower.
  const bool hasNext = id < std::ssize(missionList) && missionList[id].missionType == missionList[id - 1].missionType;
  if (hasNext) std::ranges::replace(CurMissionId, id, id + 1);
  SaveSlots();
  return hasNext;
}

// The caller must have made sure that the target is reached and the reward not yet taken, as the
// mission row does before it calls this. An id outside the list throws.
void DailyMissionCheckManager::Claim(int id) {
  DailyMissionDataStruct& mission = missionList.at(id - 1);
  // Coins go straight into the profile and need no login. A refused claim leaves the mission
  // unmarked, so it can be claimed later.
  if (!mission.PaysCoins() && !VelmoraAuthSession::HasStoredSession()) {
    Log::Warning("[VelmoraPayment] Daily mission jewel reward skipped because login session is missing.");
    return claimFailed.Raise();
  }
  CompleteClaim(mission);
}

void DailyMissionCheckManager::CompleteClaim(DailyMissionDataStruct& mission) {
  bool hasMovedOn = false;
  {
    // The claim and its reward reach the file in one write.
    PlayerData& player = PlayerData::Instance();
    const auto held = player.HoldSaves();
    mission.isGetReward = true;
    SaveState();
    hasMovedOn = ChangeToNextLevelMission(mission.id);
    if (mission.PaysCoins()) {
      player.AddItemNum(ItemType::Coin, mission.missionRewardCount);
    } else {
      VelmoraWalletItem::AddJewel(mission.missionRewardCount, "Daily Mission Reward", OccasionOf(mission));
    }
    player.SaveData();
  }
  // Raised after the block, when the new state is already stored. It passes the paid mission, not
  // its follower, so that a listener can still find the row that showed it.
  claimed.Raise(mission, hasMovedOn);
}

// The missions' day is the one they were started on, which a claim after midnight in a lobby of the day before still
// belongs to.
std::string DailyMissionCheckManager::OccasionOf(const DailyMissionDataStruct& mission) {
  const auto day = DateTime::Parse(PlayerData::Instance().GetDailyMissionDateTime());
  // Mission 3 gives the eight digits of its day followed by "_M3". The same mission on the same
  // day yields the same text again.
  return fmt::format("{}_M{}", day ? day->ToString("yyyyMMdd") : "EMPTY", mission.id);
}

}  // namespace Marbeck::ScriptsUIScene

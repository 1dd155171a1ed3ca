#include "activities/missions/daily_mission_check_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "activities/rewards/dated_jewels.h"
#include "activities/stored_list.h"
#include "data/profile/player_data.h"
#include "data/tables/goal_data.h"
#include "data/tables/reward_data.h"
#include "online/commerce/velmora_payment_client.h"
#include "platform/text/date_time.h"

namespace Marbeck::ScriptsUIScene {

void DailyMissionCheckManager::Init() {
  if (!missionList.empty()) return;
  const DailyMissionData& table = DailyMissionData::Instance();
  for (int id = 1; id <= table.GetDataRow(); ++id) {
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

void DailyMissionCheckManager::Check(DailyMissionType type, int num) {
  if (missionList.empty()) return;
  for (DailyMissionDataStruct& mission : missionList) {
    if (mission.missionType != type) continue;
    mission.missionCurCount = SaturateToInt(std::int64_t{mission.missionCurCount} + num);
  }
  SaveCounts();
}

void DailyMissionCheckManager::StartOrResumeDay() {
  PlayerData& player = PlayerData::Instance();
  const DateTime now = DateTime::Now();
  const auto started = DateTime::Parse(player.GetDailyMissionDateTime());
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
  const std::vector<int> counts = Resized(player.GetDailyMissionCurNum(), missionList.size());
  const std::vector<int> states = Resized(player.GetDailyMissionState(), missionList.size());
  for (DailyMissionDataStruct& mission : missionList) {
    mission.missionCurCount = counts[mission.id - 1];
    mission.isGetReward = states[mission.id - 1] != 0;
  }
  const std::vector<int> ids = Resized(player.GetDailMissionCurMissionId(), dailyMissionCount);
  for (int slot = 0; slot < dailyMissionCount; ++slot) {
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
  const bool hasNext = id < std::ssize(missionList) && missionList[id].missionType == missionList[id - 1].missionType;
  if (hasNext) std::ranges::replace(CurMissionId, id, id + 1);
  SaveSlots();
  return hasNext;
}

void DailyMissionCheckManager::Claim(int id) {
  DailyMissionDataStruct& mission = missionList.at(id - 1);
  if (mission.PaysCoins()) return CompleteClaim(mission);
  RequestJewels(mission);
}

void DailyMissionCheckManager::RequestJewels(DailyMissionDataStruct& mission) {
  const std::string occasion =
      fmt::format("M{}_T{}_R{}", mission.id, mission.missionTarget, mission.missionRewardCount);
  const auto onAnswer = [this, &mission](bool success, int /*balance*/) {
    mission.isClaimInFlight = false;
    if (!success) return claimFailed.Raise();
    // A new day may have begun meanwhile, whose mission is still to be earned.
    if (mission.missionCurCount >= mission.missionTarget) CompleteClaim(mission);
  };
  mission.isClaimInFlight = true;
  VelmoraPaymentClient::GetOrCreate().ChangeWalletToLocal(
      "add", mission.missionRewardCount, DatedBizNo("MISSION_ADD", occasion), "Daily Mission Reward", this, onAnswer);
}

void DailyMissionCheckManager::CompleteClaim(DailyMissionDataStruct& mission) {
  mission.isGetReward = true;
  SaveState();
  const bool hasMovedOn = ChangeToNextLevelMission(mission.id);
  PlayerData& player = PlayerData::Instance();
  if (mission.PaysCoins()) player.AddItemNum(ItemType::Coin, mission.missionRewardCount);
  player.SaveData();
  claimed.Raise(mission, hasMovedOn);
}

}  // namespace Marbeck::ScriptsUIScene

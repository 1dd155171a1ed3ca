#pragma once

#include <string>
#include <vector>

#include "data/tables/i_data.h"

namespace Marbeck::ScriptsData {

/// The achievements, in chains of three consecutive rows.
class AchievementData : public IData, public SingletonBase<AchievementData> {
 public:
  AchievementData() : IData("Data/AchievementData") {}

  std::string GetTitleName(int id) const { return GetProperty("TitleName", id); }
  std::string GetIconName(int id) const { return GetProperty("IconName", id); }
  std::string GetDesc(int id) const { return GetProperty("Desc", id); }
  int GetCheckType(int id) const { return Int("CheckType", id); }
  int GetLevel(int id) const { return Int("Level", id); }
  int GetTargetNum(int id) const { return Int("TargetNum", id); }
  bool GetIsCumulative(int id) const { return Bool("IsCumulative", id); }
  std::vector<int> GetRewardIdArr(int id) const { return List<int>("RewardId", id); }
  std::vector<int> GetRewardCountArr(int id) const { return List<int>("RewardCount", id); }
};

/// The daily missions; consecutive rows of one type form a chain.
class DailyMissionData : public IData, public SingletonBase<DailyMissionData> {
 public:
  DailyMissionData() : IData("Data/DailyMissionData") {}

  std::string GetMissionName(int id) const { return GetProperty("missionName", id); }
  std::string GetMissionDes(int id) const { return GetProperty("missionDes", id); }
  std::string GetMissionType(int id) const { return GetProperty("missionType", id); }
  std::string GetMissionReward(int id) const { return GetProperty("missionReward", id); }
  std::string GetMissionIcon(int id) const { return GetProperty("missionIcon", id); }
  int GetMissionTarget(int id) const { return Int("missonTarget", id); }
};

/// The rewards of the seven sign-in days; an entry is a reward id, or a hero model id, "^" and its stand-in.
class SignInData : public IData, public SingletonBase<SignInData> {
 public:
  SignInData() : IData("Data/SignInData") {}

  std::vector<std::string> GetRewardIdArr(int id) const { return List<std::string>("RewardId", id); }
  std::vector<int> GetRewardCountArr(int id) const { return List<int>("RewardCount", id); }
};

}  // namespace Marbeck::ScriptsData

#pragma once

#include <string>
#include <vector>

#include "data/tables/i_data.h"

namespace Marbeck::ScriptsData {

/// The story levels by level number: missions, drops, star rewards and gifts.
class LevelData : public IData, public SingletonBase<LevelData> {
 public:
  LevelData() : IData("Data/LevelData") {}

  std::vector<int> GetDropItemRewardIdList(int id) const { return List<int>("DropItemRewardIdList", id); }
  std::vector<int> GetDropItemRewardIdListCount(int id) const { return List<int>("DropItemRewardIdListCount", id); }
  std::vector<int> GetMissionIdList(int id) const { return List<int>("MissionIdList", id); }
  std::vector<int> GetMissionNumList(int id) const { return List<int>("MissionNumList", id); }
  std::vector<std::string> GetLittleMonsterPropPercent(int id) const {
    return List<std::string>("LittleMonsterPropPercent", id);
  }
  std::vector<std::string> GetBigMonsterPropPercent(int id) const {
    return List<std::string>("BigMonsterPropPercent", id);
  }
  float GetLevelTotalTime(int id) const { return Float("LevelTotalTime", id); }
  float GetMechaCoolTimeReduceValue(int id) const { return Float("MechaCoolTimeReduceValue", id); }
  float GetAheadDis(int id) const { return Float("AheadDis", id); }
  float GetLastDis(int id) const { return Float("LastDis", id); }
  std::string GetLevelIcon(int id) const { return GetProperty("LevelIcon", id); }

  /// The rewards for one star as name=item type=icon=count, joined by "|".
  std::string GetLevelAwardStarStr(int starNum, int id) const;

  // Whether the level's paid in-race gift, free in-race gift or passed-level gift is still to be taken.
  bool GetYizeGiftState(int level) const;
  bool GetFreeYizeGiftState(int level) const;
  bool GetPassGameGiftState(int level) const;
};

/// The missions that earn a level its stars.
class MissionData : public IData, public SingletonBase<MissionData> {
 public:
  MissionData() : IData("Data/MissionData") {}

  std::string GetDesc(int id) const { return GetProperty("Desc", id); }
  std::string GetIcon(int id) const { return GetProperty("Icon", id); }
  std::string GetGameDes(int id) const { return GetProperty("GameDes", id); }
  MissionType GetMissionType(int id) const { return Enum<MissionType>("MissionType", id); }
};

}  // namespace Marbeck::ScriptsData

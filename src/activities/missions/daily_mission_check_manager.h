#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/enums.h"
#include "data/tools/scene_singleton_base.h"
#include "platform/core/signal.h"

namespace Marbeck::ScriptsUIScene {

/// One daily mission and how it stands today.
struct DailyMissionDataStruct {
  bool PaysCoins() const { return missionRewardType == static_cast<int>(ItemType::Coin); }

  int id = 0;
  std::string missionDes;
  DailyMissionType missionType = DailyMissionType::UseProp;
  int missionCurCount = 0;
  int missionTarget = 0;
  int missionRewardCount = 0;
  int missionRewardType = 0;
  bool isGetReward = false;
};

/// Counts today's play towards the daily missions, and pays for those that are claimed.
class DailyMissionCheckManager : public SceneSingletonBase<DailyMissionCheckManager> {
 public:
  static constexpr std::string_view kFullName = "Marbeck.ScriptsUIScene.DailyMissionCheckManager";
  static constexpr int dailyMissionCount = 3;

  /// Loads the missions, the first time only. Nothing is counted before.
  void Init() override;
  /// Counts towards every mission of the type, shown or not.
  void Check(DailyMissionType type, int num);
  /// Starts over on a new calendar day, and reads the profile's state on the same one.
  void StartOrResumeDay();
  /// Pays at once; jewels only to a player who is logged in.
  void Claim(int id);

  const DailyMissionDataStruct& MissionIn(int slot) const { return missionList.at(CurMissionId.at(slot) - 1); }

  /// A mission was paid, and whether its slot has moved on to another.
  Signal<const DailyMissionDataStruct&, bool> claimed;
  Signal<> claimFailed;

 private:
  static constexpr std::array<int, dailyMissionCount> kFirstMissionIds{1, 3, 5};

  void OnCreated() override { Object().KeepAcrossScenes(); }
  void RreshNum();
  void LoadNum();
  void SaveCounts() const;
  void SaveState() const;
  void SaveSlots() const;
  bool ChangeToNextLevelMission(int id);
  void CompleteClaim(DailyMissionDataStruct& mission);
  static std::string OccasionOf(const DailyMissionDataStruct& mission);

  std::vector<DailyMissionDataStruct> missionList;
  std::array<int, dailyMissionCount> CurMissionId = kFirstMissionIds;
};

}  // namespace Marbeck::ScriptsUIScene

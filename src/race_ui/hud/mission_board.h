#pragma once

#include <string>
#include <vector>

#include "data/enums.h"
#include "data/namespaces.h"
#include "platform/core/component.h"
#include "race/presenters/race_bookkeeping.h"

namespace Marbeck::ScriptsUI {

/// Shows a story level's missions, counts their progress and turns the completed ones into stars.
class MissionBoard : public Component, public Registered<MissionBoard> {
 public:
  void Describe(Fields& fields) override;

  /// The race is won: completes the missions that are judged at the end.
  void CheckMission();

  /// The worst place that wins a rank race.
  int minRank = RaceMissions::kDefaultMinRank;

 private:
  struct MissionStruct {
    int id = 0;
    MissionType type = MissionType::LimitTime;
    float curNum = 0;
    float maxNum = 0;
    bool isComplete = false;
    Handle<SceneObject> showTrans;
  };

  void OnCreated() override { RegisterInstance(); }
  void OnFirstFrame() override;
  void OnFrame() override;

  void InitMission();
  void AddMission(int id, int target, SceneObject& slot);
  void Watch(const MissionStruct& mission);
  void ShowRemainingTime();
  /// Updates the first mission of that type, if there is one.
  void SetProgress(MissionType type, float value);
  static void SetMissionItemData(MissionStruct& mission, bool isWithComplete);
  static bool IsMetAtTheEnd(const MissionStruct& mission);
  static void Complete(MissionStruct& mission);

  std::vector<Handle<SceneObject>> tranMissionList;
  std::vector<MissionStruct> missionList;
};

}  // namespace Marbeck::ScriptsUI

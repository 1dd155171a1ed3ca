#pragma once

#include <string>
#include <vector>

#include "data/tables/i_data.h"

namespace Marbeck::ScriptsData {

/// The columns of a race set-up, by level number.
class RaceSetUpData : public IData {
 public:
  std::vector<std::string> GetGroupIDList(int id) const { return List<std::string>("Content", id); }
  int GetUseTime(int id) const { return Int("UseTime", id); }
  int GetCircleCount(int id) const { return Int("CircleCount", id); }
  std::vector<int> GetOpponentList(int id) const { return List<int>("OpponentList", id); }
  std::string GetGameLevelModel(int id) const { return GetProperty("GameLevelModel", id); }
  std::string GetSceneType(int id) const { return GetProperty("SceneType", id); }
  std::string GetRoadModelName(int id) const { return GetProperty("RoadModelName", id); }
  std::string GetRoadPointID(int id) const { return GetProperty("RoadPointID", id); }

 protected:
  using IData::IData;
};

/// The shipped race set-ups.
class GameLevelData : public RaceSetUpData, public SingletonBase<GameLevelData> {
 public:
  GameLevelData() { InitData("Data/GameLevelData"); }
};

/// Race set-ups that a designer edits in the data folder, to try them without a new build.
class SelfLocalGameLevelData : public RaceSetUpData, public SingletonBase<SelfLocalGameLevelData> {
 public:
  static constexpr std::string_view fileName = "SelfLocalGameLevelData.csv";

  SelfLocalGameLevelData() { CheckAndInitData(); }

  /// Creates the file with its header line when it is missing, then reads it.
  void CheckAndInitData();
  void RefreshData();

  using IData::GetProperty;
  /// The cell as written; a missing one is empty and not logged.
  std::string GetProperty(std::string_view name, std::string_view id) const override;

  bool IsIDExist(int id) const { return !GetContent(id).empty(); }
  std::string GetNode(int id) const { return GetProperty("Note", id); }
  std::string GetContent(int id) const { return GetProperty("Content", id); }
  std::string GetStrOpponent(int id) const { return GetProperty("OpponentList", id); }
};

}  // namespace Marbeck::ScriptsData

#pragma once

#include <string>
#include <vector>

#include "data/tables/i_data.h"

namespace Marbeck::ScriptsData {

/// The endless run's item groups and its rewards by distance.
class WuJingConfigData : public IData, public SingletonBase<WuJingConfigData> {
 public:
  WuJingConfigData() : IData("Data/WuJingConfigData") {}

  std::vector<std::string> GetIDList() const { return List<std::string>("IDList", kRow); }
  int GetJewelCountByDistance(float distance) const;

 private:
  static constexpr int kRow = 1;
};

/// The endless run's courses and their time allowances in seconds.
class WuJingScenepathData : public IData, public SingletonBase<WuJingScenepathData> {
 public:
  WuJingScenepathData() : IData("Data/WuJingScenepathData") {}

  std::string GetSceneName(int id) const { return GetProperty("SceneName", id); }
  std::string GetPathModelName(int id) const { return GetProperty("PathModelName", id); }
  int GetPathID(int id) const { return Int("PathId", id); }
  float GetInitTime(int id) const { return Float("InitTime", id); }
  float GetReduceTime(int id) const { return Float("ReduceTime", id); }
  float GetMinTime(int id) const { return Float("MinTime", id); }
};

}  // namespace Marbeck::ScriptsData

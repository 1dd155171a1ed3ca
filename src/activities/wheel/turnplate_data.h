#pragma once

#include <string>
#include <vector>

#include "activities/draws/daily_cool_down.h"
#include "data/tables/i_data.h"
#include "data/tools/singleton_base.h"

namespace Marbeck::ScriptsUIScene {

/// The prizes of the wheel; a row's id is its sector.
class TurnplateData : public IData, public SingletonBase<TurnplateData> {
 public:
  static constexpr int kSectorCount = 8;

  TurnplateData() : IData("Data/TurnplateData") {}

  std::string GetAwardName(int id) const { return GetProperty("AwardName", id); }
  std::string GetItemType(int id) const { return GetProperty("ItemType", id); }
  std::string GetSpriteName(int id) const { return GetProperty("SpriteName", id); }
  int GetAwardCount(int id) const { return Int("AwardCount", id); }
  bool IsPhoneCredit(int id) const { return GetItemType(id) == "HuaFei"; }

  /// Grants the sector's prize, as the prize of the turn that `occasion` names.
  void AddAward(int id, std::string_view occasion) const;
};

/// The wheel's odds and daily limits.
class TurnplateJsonData : public SingletonBase<TurnplateJsonData> {
 public:
  TurnplateJsonData();

  /// The sectors' weights.
  std::vector<int> GetProbability(bool money) const;
  DailyLimits GetLimits() const { return DailyLimits::Read(configuration_); }

 private:
  Json configuration_;
};

/// The wheel's addresses on the activity server.
class OnlineActivityData : public SingletonBase<OnlineActivityData> {
 public:
  OnlineActivityData();

  std::string GetUrl(std::string_view type) const { return addresses_[type].AsString(); }

 private:
  Json addresses_;
};

/// One of the wheel's sectors, by their weights; none when all are 0.
std::optional<int> DrawSector(std::vector<int> weights);

}  // namespace Marbeck::ScriptsUIScene

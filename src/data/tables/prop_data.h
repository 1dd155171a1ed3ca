#pragma once

#include <string>
#include <vector>

#include "data/tables/i_data.h"

namespace Marbeck::ScriptsData {

/// The props and pickups by prop id.
class PropConfigData : public IData, public SingletonBase<PropConfigData> {
 public:
  PropConfigData() : IData("Data/PropConfigData") {}

  int GetAddCoin(int id) const { return Int("AddCoin", id); }
  float GetSkillTime(int id) const { return Float("SkillTime", id); }
  float GetVertigoTime(int id) const { return Float("VertigoTime", id); }
  float GetPropRate(int id) const { return Float("PropRate", id); }
  float GetNPCPropRate(int id) const { return Float("NPCPropRate", id); }
  std::string GetIconName(int id) const { return GetProperty("IconName", id); }
};

/// The price of an item bought during a race; a row id is the number of an item type.
class BuySkillData : public IData, public SingletonBase<BuySkillData> {
 public:
  BuySkillData() : IData("Data/BuySkillData") {}

  std::string GetBuyType(int id) const { return GetProperty("BuyType", id); }
  std::string GetCost(int id) const { return GetProperty("Cost", id); }
  std::string GetBuyType(ItemType item) const { return GetBuyType(static_cast<int>(item)); }
  std::string GetCost(ItemType item) const { return GetCost(static_cast<int>(item)); }
};

}  // namespace Marbeck::ScriptsData

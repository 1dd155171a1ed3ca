#pragma once

#include <string>
#include <vector>

#include "data/tables/i_data.h"

namespace Marbeck::ScriptsData {

/// A reward id and how many of it.
struct RewardAmount {
  /// Reads the two numbers on either side of the separator; what is not a number is logged and reads as 0.
  static RewardAmount Parse(std::string_view text, char separator = '*');

  int rewardId = 0;
  int count = 0;
};

/// What a reward id stands for.
class RewardData : public IData, public SingletonBase<RewardData> {
 public:
  RewardData() : IData("Data/RewardData") {}

  std::string GetName(int id) const { return GetProperty("Name", id); }
  std::string GetIconName(int id) const { return GetProperty("IconName", id); }
  ItemType GetItemType(int id) const { return Enum<ItemType>("ItemType", id); }
};

/// The stamina packs.
class StrengthData : public IData, public SingletonBase<StrengthData> {
 public:
  StrengthData() : IData("Data/StrengthData") {}

  int GetCount(int id) const { return Int("Count", id); }
  int GetCostCount(int id) const { return Int("CostCount", id); }
  std::string GetTypeName(int id) const { return GetProperty("TypeName", id); }
  ItemType GetItemType(int id) const { return Enum<ItemType>("ItemType", id); }
};

/// The rewards of the common gift.
class CommonGiftAwardData : public IData, public SingletonBase<CommonGiftAwardData> {
 public:
  CommonGiftAwardData() : IData("Data/CommonGiftAwardData") {}

  std::vector<ItemType> GetAwardType(int id) const;
  std::vector<std::string> GetAwardIconName(int id) const;
  std::vector<int> GetAwardCount(int id) const { return List<int>("RewardCount", id); }

 private:
  std::vector<int> RewardIds(int id) const;
};

}  // namespace Marbeck::ScriptsData

/*
 * Gives typed read access to five tables, each a singleton that hands its own data path to IData.
 * A getter passes a fixed column name and the row id to the base class, which returns the cell as
 * text, number, enum value or list. The classes hold no state of their own, so how a cell is
 * looked up and converted is decided in IData.
 */
#pragma once

#include <string>
#include <vector>

#include "data/tables/i_data.h"

namespace Marbeck::ScriptsData {

/// The rows of the activity centre.
class ActivityData : public IData, public SingletonBase<ActivityData> {
 public:
  ActivityData() : IData("Data/ActivityData") {}

  // Column names are plain strings that the compiler can't check, so renaming a column in the
  // table means changing its getter too.
  std::string GetTitle(int id) const { return GetProperty("Title", id); }
  std::string GetIconName(int id) const { return GetProperty("IconName", id); }
  std::string GetDesc(int id) const { return GetProperty("Desc", id); }
  // The column's name lacks the "UI" that the enum and the method carry.
  UISceneModuleType GetUISceneModuleType(int id) const { return Enum<UISceneModuleType>("SceneModuleType", id); }
};

/// The rewards for clearing certain levels.
class ClearanceRedPaperData : public IData, public SingletonBase<ClearanceRedPaperData> {
 public:
  ClearanceRedPaperData() : IData("Data/ClearanceRedPaperData") {}

  // Comes back as text, so a caller that compares it with a level number has to convert it first.
  std::string GetTargetLevel(int id) const { return GetProperty("TargetLevel", id); }
  // A list, as is AwardCount, so one row can hold several values; the tables below keep a single
  // number in columns of the same names.
  std::vector<int> GetAwardType(int id) const { return List<int>("AwardType", id); }
  std::vector<int> GetAwardCount(int id) const { return List<int>("AwardCount", id); }
};

/// The items that fruit can be turned into.
class ConvertCenterData : public IData, public SingletonBase<ConvertCenterData> {
 public:
  ConvertCenterData() : IData("Data/ConvertCenterData") {}

  // Reads TargetItemType, the item that comes out. The column called plain ItemType belongs to
  // GetFruitItemType, so the two are easily swapped.
  ItemType GetItemType(int id) const { return Enum<ItemType>("TargetItemType", id); }
  ItemType GetFruitItemType(int id) const { return Enum<ItemType>("ItemType", id); }
  std::string GetTargetName(int id) const { return GetProperty("TargetName", id); }
  std::string GetTargetIcon(int id) const { return GetProperty("TargetIcon", id); }
  std::string GetMaterialIcon(int id) const { return GetProperty("MaterialIcon", id); }
  int GetMaterialCount(int id) const { return Int("MaterialCount", id); }
};

/// The three score stages; the fourth row's score is the full scale.
class GamePlayingActivityData : public IData, public SingletonBase<GamePlayingActivityData> {
 public:
  GamePlayingActivityData() : IData("Data/GamePlayingActivityData") {}

  int GetAwardType(int id) const { return Int("AwardType", id); }
  int GetAwardCount(int id) const { return Int("AwardCount", id); }
  int GetScore(int id) const { return Int("Score", id); }
};

/// The rewards for endless runs whose distance ends in a lucky number.
class LuckyNumbersData : public IData, public SingletonBase<LuckyNumbersData> {
 public:
  LuckyNumbersData() : IData("Data/LuckyNumbersData") {}

  int GetAwardType(int id) const { return Int("AwardType", id); }
  int GetAwardCount(int id) const { return Int("AwardCount", id); }
  std::string GetDesc(int id) const { return GetProperty("Desc", id); }
  LuckyNumbersType GetLuckyNumbersType(int id) const { return Enum<LuckyNumbersType>("LuckyNumbersType", id); }
};

}  // namespace Marbeck::ScriptsData

/*
 * Answers hero values for the current, next and highest level. The next and highest getters first
 * work out another model id from the maximum level in the given id's row, then call the plain
 * getter with it. Lookups by number pass through the override, which redirects level 0.
 */
#pragma once

#include <string>
#include <vector>

#include "data/tables/i_data.h"

namespace Marbeck::ScriptsData {

/// The heroes, one row for each hero model id; level 0 reads as level 1.
class ModelData : public IData, public SingletonBase<ModelData> {
 public:
  ModelData() : IData("Data/ModelData") {}

  using IData::GetProperty;
  // The base's typed readers call this virtual overload, so numbers and flags are redirected from
  // level 0 too. The overload taking a text id is not redirected.
  std::string GetProperty(std::string_view name, int id) const override;

  std::string GetName(int id) const { return GetProperty("Name", id); }
  std::string GetDesc(int id) const { return GetProperty("Desc", id); }
  std::string GetPrefabName(int id) const { return GetProperty("PrefabName", id); }
  std::string GetPlayerIcon(int id) const { return GetProperty("PlayerIcon", id); }
  std::string GetRoleIcon(int id) const { return GetProperty("RoleIcon", id); }
  std::string GetZerandorSound(int id) const { return GetProperty("ZerandorSound", id); }
  std::string GetChangeSound(int id) const { return GetProperty("ChangeSound", id); }
  std::string GetLevelSkill(int id) const { return GetProperty("LevelSkill", id); }
  std::string GetLevelSkillIcon(int id) const { return GetProperty("LevelSkillIcon", id); }
  std::string GetLevelSkillDesc(int id) const { return GetProperty("LevelSkillDesc", id); }
  // Steers the next and highest getters. If the cell is unusable it reads as 0, and both then fall
  // back to the level 1 row.
  int GetMaxLevel(int id) const { return Int("MaxLevel", id); }
  int GetSkillLevel(int id) const { return Int("SkillLevel", id); }
  bool GetIsUse(int id) const { return Bool("IsUse", id); }

  float GetRunSpeed(int id) const { return Float("RunSpeed", id); }
  float GetAcceleration(int id) const { return Float("Acceleration", id); }
  float GetOppRunSpeed(int id) const { return Float("OppRunSpeed", id); }
  float GetOppAcceleration(int id) const { return Float("OppAccleration", id); }
  float GetShapeTime(int id) const { return Float("ShapeTime", id); }
  // At the highest level this equals the current value, so a displayed gain becomes zero.
  float GetNextRunSpeed(int id) const { return GetRunSpeed(NextLevelId(id)); }
  float GetNextAcceleration(int id) const { return GetAcceleration(NextLevelId(id)); }
  float GetNextShapeTime(int id) const { return GetShapeTime(NextLevelId(id)); }
  float GetMaxRunSpeed(int id) const { return GetRunSpeed(MaxLevelId(id)); }
  float GetMaxAcceleration(int id) const { return GetAcceleration(MaxLevelId(id)); }
  float GetMaxShapeTime(int id) const { return GetShapeTime(MaxLevelId(id)); }

  /// The price of reaching this row's level; that of level 1 summons the hero.
  int GetUpgradeCost(int id) const;
  std::string GetUpgradeCostType(int id) const { return GetProperty("UpgradeCostType", id); }
  // Doesn't pick level 1 itself: the id must have level 0 or 1, or a higher level's upgrade price
  // comes back.
  int GetZhaohuanCost(int id) const { return GetUpgradeCost(id); }
  std::string GetZhaohuanCostType(int id) const { return GetUpgradeCostType(id); }

  /// How many hero types are offered.
  int GetUseModelDataCount() const;

 private:
  // The id one level up, or the highest level's id once that is reached.
  int NextLevelId(int id) const;
  // Keeps the hero type and replaces the level with the maximum from the id's own row.
  int MaxLevelId(int id) const;
};

}  // namespace Marbeck::ScriptsData

/*
 * Records progress for chains of achievements, one slot of the profile's parallel lists per chain.
 * The levels of a chain have consecutive ids in the table, so a chain moves up by adding one to
 * its id. Init has to run first: it reads the table's targets and mends the stored lists. After
 * that Check feeds events to the matching chains through UpdateState, and Advance moves a chain on
 * once its level is claimed.
 */
#include "activities/achievements/achievement_check_manager.h"

#include <algorithm>

#include "activities/stored_list.h"
#include "data/profile/player_data.h"
#include "data/tables/goal_data.h"
#include "data/tools/id_tool.h"
#include "ui/global_const.h"

namespace Marbeck::ScriptsUIScene {

void AchievementCheckManager::Init() {
  PlayerData& player = PlayerData::Instance();
  // The row count comes first, because ReadTargets loops up to it and AreStoredIdsValid checks ids
  // against it.
  DataCount = AchievementData::Instance().GetDataRow();
  ReadTargets();
  if (!AreStoredIdsValid()) CreateAchievement();
  RefreshIds(player.GetAchievementIds());
  player.SetAchievementCurrentNum(Resized(player.GetAchievementCurrentNum(), AchievementIds.size()));
  player.SetAchievementAreadyIsGet(Resized(player.GetAchievementAreadyIsGet(), AchievementIds.size()));
  RefreshAlreadyDone(player.GetAchievementAreadyIsGet());
}

bool AchievementCheckManager::AreStoredIdsValid() const {
  const std::vector<int> ids = PlayerData::Instance().GetAchievementIds();
  // One id out of range, or a wrong number of ids, makes Init start all chains afresh.
  return ids.size() == AchievementCount && std::ranges::all_of(ids, [&](int id) { return id >= 1 && id <= DataCount; });
}

void AchievementCheckManager::ReadTargets() {
  const AchievementData& table = AchievementData::Instance();
  for (auto& targets : AchiecementArray) targets.fill(kNoTarget);
  for (int id = 1; id <= DataCount; ++id) {
    // Check types and levels count from 1 in the table and from 0 in the array. A type above 12 or
    // a level above 3 makes at() throw.
    AchiecementArray.at(table.GetCheckType(id) - 1).at(table.GetLevel(id) - 1) = table.GetTargetNum(id);
  }
}

void AchievementCheckManager::CreateAchievement() const {
  std::vector<int> ids;
  // With 36 rows there are 36 / 3 = 12 chains, starting at ids 1, 4, 7 and so on up to 34.
  for (int chain = 0; chain < DataCount / AchiecementLevelMax; ++chain) ids.push_back(chain * AchiecementLevelMax + 1);
  PlayerData& player = PlayerData::Instance();
  player.SetAchievementIds(ids);
  player.SetAchievementCurrentNum(std::vector<float>(ids.size()));
  player.SetAchievementState(std::vector<int>(ids.size()));
  player.SetAchievementAreadyIsGet(std::vector<int>(ids.size()));
}

void AchievementCheckManager::Check(AchievementType type, int num) {
  const int checkType = static_cast<int>(type);
  // Before Init the row count is 0, so events are dropped, as they are for a type without a
  // first-level target.
  if (DataCount == 0 || AchiecementArray.at(checkType - 1).front() == kNoTarget) return;
  const AchievementData& table = AchievementData::Instance();
  for (int index = 0; index < std::ssize(AchievementIds); ++index) {
    const int id = AchievementIds[index];
    if (table.GetCheckType(id) != checkType || AchievementAlreadyDone.contains(id)) continue;
    const float before = table.GetIsCumulative(id) ? PlayerData::Instance().GetAchievementCurrentNum(index) : 0;
    UpdateState(id, index, before + static_cast<float>(num));
  }
}

void AchievementCheckManager::UpdateState(int id, int index, float num) const {
  PlayerData& player = PlayerData::Instance();
  const auto target = static_cast<float>(AchievementData::Instance().GetTargetNum(id));
  // Progress stops at the target: with a target of 10, a report of 13 is stored as 10, and later
  // reports change nothing for that id.
  if (player.GetAchievementCurrentNum(index) >= target) return;
  player.SetAchievementCurrentNum(index, std::min(target, num));
  if (GlobalConst::InLobby()) progressed.Raise();
}

void AchievementCheckManager::Advance(int index) {
  const AchievementData& table = AchievementData::Instance();
  PlayerData& player = PlayerData::Instance();
  const int id = player.GetAchievementIds(index);
  // After the last level the slot keeps its id, and that id, being non-zero, marks the chain as
  // finished.
  if (table.GetLevel(id) >= AchiecementLevelMax) return player.SetAchievementAreadyIsGet(index, id);
  // A cumulative chain keeps its count: with targets of 10 and 30, the second level starts at 10
  // of 30.
  if (!table.GetIsCumulative(id)) player.SetAchievementCurrentNum(index, 0);
  player.SetAchievementIds(index, id + 1);
  CheckAgainAfterGetReward(id + 1);
}

void AchievementCheckManager::CheckAgainAfterGetReward(int id) {
  const auto type = static_cast<AchievementType>(AchievementData::Instance().GetCheckType(id));
  const std::vector<int> heroes = PlayerData::Instance().GetModelState();
  // The number of heroes and their highest level can be read from the profile at once, so the new
  // level need not wait for the next event to show them.
  if (type == AchievementType::Role_Count_Total) {
    Check(type, static_cast<int>(heroes.size()));
  } else if (type == AchievementType::AnyRole_Level) {
    int highest = 0;
    for (const int modelId : heroes) highest = std::max(highest, IDTool::GetModelLevel(modelId));
    Check(type, highest);
  }
}

void AchievementCheckManager::RefreshAlreadyDone(const std::vector<int>& AlreadyDone) {
  AchievementAlreadyDone = {AlreadyDone.begin(), AlreadyDone.end()};
}

}  // namespace Marbeck::ScriptsUIScene

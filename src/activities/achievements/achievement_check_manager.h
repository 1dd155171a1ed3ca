#pragma once

#include <array>
#include <set>
#include <string_view>
#include <vector>

#include "data/enums.h"
#include "data/tools/scene_singleton_base.h"
#include "platform/core/signal.h"

namespace Marbeck::ScriptsUIScene {

/// Keeps, in the profile, which level each achievement chain has come to and how far along it is.
class AchievementCheckManager : public SceneSingletonBase<AchievementCheckManager> {
 public:
  static constexpr std::string_view kFullName = "Marbeck.ScriptsUIScene.AchievementCheckManager";
  static constexpr int AchievementCount = 12;
  static constexpr int AchiecementLevelMax = 3;

  /// Sets up the chains of the profile in use. Nothing is recorded before.
  void Init() override;
  /// Starts every chain afresh.
  void CreateAchievement() const;
  /// A cumulative achievement adds `num` to its progress; any other takes it as its progress.
  void Check(AchievementType type, int num);
  void UpdateState(int id, int index, float num) const;
  /// Moves the chain in that slot on to its next level, or finishes it.
  void Advance(int index);
  /// Reports the heroes again, if the achievement `id` counts them.
  void CheckAgainAfterGetReward(int id);

  void RefreshIds(const std::vector<int>& newIds) { AchievementIds = newIds; }
  void RefreshAlreadyDone(const std::vector<int>& AlreadyDone);

  /// Raised in the lobby only.
  Signal<> progressed;

 private:
  static constexpr int kNoTarget = -1;

  void OnCreated() override { Object().KeepAcrossScenes(); }
  bool AreStoredIdsValid() const;
  void ReadTargets();

  std::vector<int> AchievementIds;
  int DataCount = 0;
  /// The targets by check type and level.
  std::array<std::array<int, AchiecementLevelMax>, AchievementCount> AchiecementArray{};
  std::set<int> AchievementAlreadyDone;
};

}  // namespace Marbeck::ScriptsUIScene

#pragma once

#include "platform/core/signal.h"
#include "ui/boxes/item_game.h"

namespace Marbeck::ScriptsUIScene {

/// How an achievement stands, in the order in which the box lists them.
enum class GetState { NowGet = 1, BeforeGet, AfterGet };

/// The row of one achievement chain, showing its current level.
class AchievementItem : public ItemGame {
 public:
  void Init(int index);
  /// Reads the chain's slot of the profile.
  void InitData();

  bool IsClaimable() const { return getState == GetState::NowGet; }
  /// Whether `x` is listed before `y`.
  static bool CompareAchievementItem(const AchievementItem* x, const AchievementItem* y);

  /// The chain has moved on; the rewards follow.
  Signal<> claimed;

 private:
  void SetGetState(GetState state);
  void GetOnClick();

  int achievementIndex = 0;
  int achievementId = 0;
  int achievementLevel = 0;
  GetState getState = GetState::BeforeGet;
};

}  // namespace Marbeck::ScriptsUIScene

#pragma once

#include <string>
#include <vector>

#include "data/enums.h"

namespace Marbeck::ScriptsUIScene {

/// One reward of a sign-in day, as it would be granted to the player now.
struct SignInGift {
  /// A hero whom the player owns already is replaced by the entry's other reward.
  static std::vector<SignInGift> OfDay(int day);

  void GrantReward(int day) const;

  /// 0 for an item.
  int heroModelId = 0;
  ItemType item = ItemType::Coin;
  int count = 1;
  std::string name;
  std::string icon;
};

}  // namespace Marbeck::ScriptsUIScene

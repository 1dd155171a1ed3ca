#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/enums.h"

namespace Marbeck::ScriptsUIScene {

/// One reward of a sign-in day, as it would be granted to the player now.
struct SignInGift {
  /// A hero whom the player owns already is replaced by the entry's other reward.
  static std::vector<SignInGift> OfDay(int day);

  /// `occasion` names the sign-in that it rewards.
  void GrantReward(std::string_view occasion) const;

  /// 0 for an item.
  int heroModelId = 0;
  ItemType item = ItemType::Coin;
  int count = 1;
  std::string name;
  std::string icon;
};

}  // namespace Marbeck::ScriptsUIScene

#pragma once

#include <vector>

#include "activities/sign_in/sign_in_rewards.h"
#include "ui/boxes/item_game.h"

namespace Marbeck::ScriptsUIScene {

/// A row of slots that shows the rewards of one sign-in day.
class SignInItem : public ItemGame {
 public:
  void Init(int day) const { ShowGifts(SignInGift::OfDay(day)); }
  void ShowGifts(const std::vector<SignInGift>& gifts) const;
  void GetedReward(bool isTaken) const { SetShown("GetedImage", isTaken); }
};

}  // namespace Marbeck::ScriptsUIScene

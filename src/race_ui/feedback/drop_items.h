#pragma once

#include <string>
#include <string_view>

#include "ui/boxes/item_game.h"

namespace Marbeck::ScriptsGameScene {

/// A coin that hops up from where it was picked up and flies to the counter.
class DropCoinItem : public ItemGame {
 public:
  void ShowOneAndMoveToBar(Vec3 counter);
};

/// A short text that bounces in from the left, rests and leaves to the right.
class ShowLabel : public ItemGame {
 public:
  void Show(std::string text, std::string_view iconName);
};

}  // namespace Marbeck::ScriptsGameScene

#pragma once

#include "ui/boxes/item_game.h"

namespace Marbeck::ScriptsUI {

/// A hero's portrait in a list.
class ZerandorItem : public ItemGame {
 public:
  void SetIconImage(std::string_view spriteName) const { SetIcon("IconImage", spriteName); }
};

}  // namespace Marbeck::ScriptsUI

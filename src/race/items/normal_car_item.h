#pragma once

#include "race/items/item_base.h"

namespace Marbeck::ScriptsGameScene {

/// A traffic car: laid like an item, it then drives on by itself and pays coins when the player blows it away.
class NormalCarItem : public ItemBase {
 public:
  void InitNormalCarPos(float startLen, float offset);
  void AddCoinByID();
};

}  // namespace Marbeck::ScriptsGameScene

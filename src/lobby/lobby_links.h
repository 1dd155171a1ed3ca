#pragma once

#include "data/namespaces.h"

namespace Marbeck::ScriptsUI {

/// What the currency bar needs of the prize wheel.
class PrizeWheelView {
 public:
  virtual ~PrizeWheelView() = default;

  virtual void SetTurnTimes() {}
};

/// What the hero detail box needs of the race's revive box, over which it opens.
class ReviveView {
 public:
  virtual ~ReviveView() = default;

  virtual void RefreshTipsNum() {}
};

}  // namespace Marbeck::ScriptsUI

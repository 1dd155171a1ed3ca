#pragma once

#include "race/items/item_base.h"

namespace Marbeck::ScriptsGameScene {

enum class GameGuideStep { Left, Right, UseCurProp, UseFlyBmob, UseSpeedup };

/// An unseen line across the road at which the tutorial teaches a new player one control.
class GuideItem : public ItemBase {
 public:
  void GetItem(PropControl* propCon) override;

  GameGuideStep curStep = GameGuideStep::Left;
};

}  // namespace Marbeck::ScriptsGameScene

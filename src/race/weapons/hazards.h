#pragma once

#include "race/weapons/behaviour_base.h"

namespace Marbeck::ScriptsGameScene {

/// Lies on the road until a racing car slips on it; its owner is spared at first.
class BananaBehaviour : public BehaviourBase {
 private:
  void OnEnabled() override { StartRoutine(IECheck()); }
  void OnTouchRival(CarMove& rival) override { Trip(rival); }
  void OnTouchOwner() override;
  Routine IECheck();
  void Trip(CarMove& car);

  bool isPlayerCanHit_ = false;
};

/// The bolt that rises from a car before lightning strikes all the others.
class LightingBehaviour : public BehaviourBase {
 public:
  void Show();
};

}  // namespace Marbeck::ScriptsGameScene

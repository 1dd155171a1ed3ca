#pragma once

#include "race/weapons/behaviour_base.h"

namespace Marbeck::ScriptsGameScene {

/// Shoots up out of sight, then comes down ahead of its owner and catches every car near it.
class MineBehaviour : public BehaviourBase {
 public:
  void Launch(float xOffset);

 private:
  void OnFixedStep() override;
  /// Keeps pace with the owner, `lead` metres ahead, and gives the point of the road below.
  Vec3 Follow(float lead, float climb);
  void Explode(Vec3 roadPoint);

  float xOffset_ = 0;
  float maxHeight_ = 0;
  bool isFlyingUp_ = false;
};

/// Flies in a straight line for a second, even through a pause, and bursts among the cars that are driving there.
class FlyBmobBehaviour : public BehaviourBase {
 public:
  void Launch(Vec3 startPos, Vec3 endPos);

 private:
  void OnFixedStep() override;
  void Explode();

  Vec3 startPos_ = kZero;
  Vec3 endPos_ = kZero;
  float flownSeconds_ = 0;
};

}  // namespace Marbeck::ScriptsGameScene

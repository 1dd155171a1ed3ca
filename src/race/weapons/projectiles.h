#pragma once

#include "race/weapons/behaviour_base.h"

namespace Marbeck::ScriptsGameScene {

/// A weapon that speeds along the road until it hits or is out of range.
class Projectile : public BehaviourBase {
 public:
  float moveLen = 0;
  float xOffset = 0;
  float speed = 1;

 protected:
  /// Leaves at the owner's speed.
  void TakeOff(float len, float offset);
  void FlyAlongRoad(float maxSpeed, float maxLen);

 private:
  float startLen_ = 0;
};

/// Follows its target's lane and homes in; without one it flies straight on and bursts on traffic.
class MissileBehaviour : public Projectile {
 public:
  void Launch(float len, float offset, CarMove* target, float mOffset);

 private:
  void OnFixedStep() override;
  void OnTouchRival(CarMove& rival) override;
  void OnTouchTraffic(CarMove& traffic) override;
  void Explode();

  Handle<CarMove> targetCarMove_;
  float mOffset_ = 0;
};

/// Slides along its lane, even through a pause, and flips the first car in its way.
class TurtleShellBehaviour : public Projectile {
 public:
  enum class ShellType { Green, Red };

  void Describe(Fields& fields) override;
  void Launch(float len, float offset, float maxSpeed);

 private:
  void OnDisabled() override;
  void OnFixedStep() override;
  void OnTouchRival(CarMove& rival) override;
  void OnTouchTraffic(CarMove& traffic) override;
  void ShowBurst();

  ShellType shellType_ = ShellType::Green;
  Handle<SceneObject> shellTrans_;
  float maxSpeed_ = 0;
};

}  // namespace Marbeck::ScriptsGameScene

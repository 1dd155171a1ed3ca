#pragma once

#include "race/weapons/behaviour_base.h"

namespace Marbeck::ScriptsGameScene {

/// A weapon that rides on its owner's car for a while.
class WornWeapon : public BehaviourBase {
 public:
  /// Shown again while it is out, it only gets a new time.
  void Show(float seconds);
  void Hide();

 protected:
  /// Tells the owner, who must not put on a second one.
  virtual void SetWorn(bool /*isWorn*/) {}
  void OnTouchTraffic(CarMove& traffic) override;

 private:
  Routine IERecycle(float seconds);
};

/// Fire balls that circle the car and slow whoever they touch.
class FireBallBehaviour : public WornWeapon {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;
  void SetWorn(bool isWorn) override;
  void OnTouchRival(CarMove& rival) override;

  /// Degrees a frame.
  float rotateSpeed_ = 6;
  std::vector<Handle<SceneObject>> fireTransList_;
};

/// Boxing gloves that stun the cars alongside. Their models punch by themselves while they are active.
class GlovesBehaviour : public WornWeapon {
 private:
  void SetWorn(bool isWorn) override;
  void OnTouchRival(CarMove& rival) override;
  void OnTouchTraffic(CarMove& traffic) override;
  void ShowPunch(const CarMove& victim);
};

/// The zone round a grown car, which stuns whoever enters it.
class MushroomBehaviour : public WornWeapon {
 public:
  void Launch(float seconds) { Show(seconds); }

 private:
  void OnTouchRival(CarMove& rival) override;
};

}  // namespace Marbeck::ScriptsGameScene

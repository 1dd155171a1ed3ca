#pragma once

#include <vector>

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsGameScene {

class CarMove;
class PropControl;

/// A pooled weapon, which knows who launched it and which cars its collider touches.
class BehaviourBase : public Component {
 public:
  void Init(PropControl& owner) { selfPropControl_ = &owner; }
  /// Goes back to the pool.
  void Recycle();

 protected:
  /// A racing car other than the owner's.
  virtual void OnTouchRival(CarMove& /*rival*/) {}
  virtual void OnTouchOwner() {}
  virtual void OnTouchTraffic(CarMove& /*traffic*/) {}

  PropControl& Owner() const { return *selfPropControl_; }
  bool IsOwner(const CarMove& car) const;
  std::vector<CarMove*> CarsWithin(float radius) const;
  /// Blows a traffic car away; the player is paid its coins.
  void Strike(CarMove& traffic) const;

 private:
  void OnCreated() override;
  void OnTouch(CarMove& car);

  PropControl* selfPropControl_ = nullptr;
};

}  // namespace Marbeck::ScriptsGameScene

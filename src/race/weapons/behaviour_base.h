#pragma once

#include <vector>

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::Platform {
class ObjectPool;
}

namespace Marbeck::ScriptsGameScene {

class CarMove;
class PropControl;

/// A pooled weapon, which knows who launched it and which cars its collider touches.
class BehaviourBase : public Component {
 public:
  void Init(PropControl& owner);
  /// Goes back to the pool.
  void Recycle();

 protected:
  /// A racing car other than the owner's.
  virtual void OnTouchRival(CarMove& /*rival*/) {}
  virtual void OnTouchOwner() {}
  virtual void OnTouchTraffic(CarMove& /*traffic*/) {}

  PropControl& Owner() const;
  bool IsOwner(const CarMove& car) const;
  std::vector<CarMove*> CarsWithin(float radius) const;
  /// Blows a traffic car away; the player is paid its coins.
  void Strike(CarMove& traffic) const;

 private:
  void OnCreated() override;
  void OnTouch(CarMove& car);

  Handle<ObjectPool> itemPool_;
  Handle<PropControl> selfPropControl_;
};

}  // namespace Marbeck::ScriptsGameScene

#pragma once

#include "platform/core/component.h"
#include "platform/core/signal.h"
#include "platform/physics/collision_world.h"

namespace Marbeck::Platform {

/// A trigger volume in its object's space. It reports touches and pushes nothing.
class BoxCollider : public Component {
 public:
  /// Settings: "size", "center", and "moves" for a box that travels. Only a pair with a moving box can touch.
  void Describe(Fields& fields) override;

  Vec3 Size() const { return size_; }
  void SetSize(Vec3 size);

  /// Raised after a fixed step for each collider that this one has begun to touch, or passed through, during it.
  Signal<BoxCollider&> entered;

 private:
  friend class Physics;

  void OnEnabled() override;
  void OnDisabled() override;
  OrientedBox WorldBox() const;

  Vec3 size_ = kOne;
  Vec3 center_ = kZero;
  bool moves_ = false;
};

}  // namespace Marbeck::Platform

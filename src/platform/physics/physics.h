#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/layers.h"
#include "platform/core/math.h"
#include "platform/physics/collision_world.h"

namespace Marbeck::Platform {

class BoxCollider;

/// Raises the colliders' events after each fixed step, oldest colliders first, and answers questions about where they
/// stood then. A collider takes part from the first step after it is enabled, so placing it is not a journey.
class Physics : public Referable {
 public:
  Physics();

  /// Whether a ray meets a collider on one of `layers`. One that holds the origin does not count.
  static bool Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers = kAllLayers);
  static std::vector<BoxCollider*> OverlapSphere(Vec3 center, float radius);

 private:
  friend class BoxCollider;

  struct Entry {
    BoxCollider* collider = nullptr;
    const SceneObject* object = nullptr;
    std::uint32_t poseVersion = 0;
  };

  void Add(BoxCollider& collider);
  void Reshape(BoxCollider& collider);
  void Remove(BoxCollider& collider);
  /// The collider's box, or -1 while it waits for its first step.
  CollisionWorld::BoxId BoxOf(const BoxCollider& collider) const;

  void Step();
  void FollowObjects();
  void AdmitNewcomers();

  CollisionWorld world_;
  std::vector<Entry> entriesByBox_;
  std::vector<BoxCollider*> newcomers_;
};

}  // namespace Marbeck::Platform

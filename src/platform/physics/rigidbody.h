#pragma once

#include <memory>

#include "platform/core/component.h"

class btRigidBody;

namespace Marbeck::Platform {

/// Lets its object be thrown. In flight it falls and tumbles like its box collider, and passes through everything.
class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  /// Hands the object over to gravity, at rest unless it is already in flight.
  void Release(float mass);
  /// Gives the object back to whoever places it.
  void MakeKinematic();

  // Both act on a released body only, whatever its mass.
  void AddVelocity(Vec3 change);
  /// Pushes away from `center`, less so with distance, as if the blast lay `upwardModifier` lower.
  void AddExplosionVelocity(float speed, Vec3 center, float radius, float upwardModifier);

 private:
  void OnFixedStep() override;

  std::unique_ptr<btRigidBody> body_;
};

}  // namespace Marbeck::Platform

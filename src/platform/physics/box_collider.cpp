/*
 * Keeps the physics service informed of this box: it is added when enabled, reshaped when resized
 * while active, and removed when disabled.
 */
#include "platform/physics/box_collider.h"

#include "platform/core/fields.h"
#include "platform/physics/physics.h"

namespace Marbeck::Platform {

void BoxCollider::Describe(Fields& fields) {
  fields("size", size_);
  fields("center", center_);
  fields("moves", moves_);
}

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  if (IsActive()) Service<Physics>().Reshape(*this);
}

void BoxCollider::OnEnabled() {
  Service<Physics>().Add(*this);
}

void BoxCollider::OnDisabled() {
  if (Physics* physics = FindService<Physics>()) physics->Remove(*this);
}

OrientedBox BoxCollider::WorldBox() const {
  // A mirrored object has a negative scale, but half sizes must not be: size 2 at scale -3 gives
  // 3.
  return {Object().TransformPoint(center_), Object().Rotation(), 0.5f * glm::abs(size_ * Object().WorldScale())};
}

}  // namespace Marbeck::Platform

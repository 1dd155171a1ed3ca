/*
 * Fits boxes round transformed boxes and tests them against a camera's view, both generously: a
 * box just outside a corner of the view may still count as touching.
 */
#include "platform/render/geometry/bounds.h"

#include <algorithm>

namespace Marbeck::Platform {

Bounds Bounds::Transformed(const Mat4& transform) const {
  if (IsEmpty()) return {};
  const Vec3 center(transform * Vec4(Center(), 1));
  Vec3 extents{0};
  // A half size of 1 turned 45 degrees about y becomes 1.41 in x and z.
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vec3(transform[axis])) * Extents()[axis];
  return {center - extents, center + extents};
}

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  planes_ = {rows[3] + rows[2], rows[3] + rows[0], rows[3] - rows[0],
             rows[3] - rows[2], rows[3] + rows[1], rows[3] - rows[1]};
}

bool Frustum::Touches(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return false;
  const Vec4 center(bounds.Center(), 1);
  const Vec3 extents = bounds.Extents();
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    // Tests the box's corner farthest along the plane's normal. Only the sign matters, so the
    // planes needn't be normalised.
    return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extents) >= 0;
  });
}

float LargestScale(const Mat4& transform) {
  return std::max({glm::length(Vec3(transform[0])), glm::length(Vec3(transform[1])), glm::length(Vec3(transform[2]))});
}

}  // namespace Marbeck::Platform

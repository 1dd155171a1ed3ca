#pragma once

#include <array>
#include <limits>

#include "platform/core/math.h"

namespace Marbeck::Platform {

/// A box along the axes; empty until it includes a point.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Extents() const { return (max - min) * 0.5f; }

  void Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
  Bounds Grown(float margin) const { return {min - margin, max + margin}; }
  Bounds Transformed(const Mat4& transform) const;
  float DistanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, min, max)); }
};

/// The space that a camera sees.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> planes_;
};

/// The most that `transform` stretches any of the three axes.
float LargestScale(const Mat4& transform);

}  // namespace Marbeck::Platform

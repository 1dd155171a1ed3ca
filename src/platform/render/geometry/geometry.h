#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "platform/render/geometry/mesh.h"

namespace Marbeck::Platform {

class Geometry;
using SharedGeometry = std::shared_ptr<const Geometry>;

/// One piece of a merged geometry.
struct Placement {
  SharedGeometry geometry;
  Mat4 transform{1};
  Color tint{1, 1, 1, 1};
};

/// A form that is cut into as many triangles as its size on screen calls for. Each level of detail is made on first
/// use and kept.
class Geometry {
 public:
  using Tessellate = std::function<Mesh(float pixelsPerUnit)>;

  /// The same triangles at every size.
  static SharedGeometry FromMesh(Mesh mesh);
  /// All of `pieces` in one draw, less those too small to see, and never finer than `maxPixelsPerUnit`.
  static SharedGeometry Merge(std::vector<Placement> pieces,
                              float maxPixelsPerUnit = std::numeric_limits<float>::max());

  Geometry(Tessellate tessellate, const Bounds& bounds, float maxPixelsPerUnit = std::numeric_limits<float>::max());

  const std::shared_ptr<const Mesh>& MeshFor(float pixelsPerUnit) const;
  const Bounds& bounds() const { return bounds_; }

 private:
  Tessellate tessellate_;
  Bounds bounds_;
  float maxPixelsPerUnit_;
  mutable std::map<int, std::shared_ptr<const Mesh>> levels_;
};

}  // namespace Marbeck::Platform

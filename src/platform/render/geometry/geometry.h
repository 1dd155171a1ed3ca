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
/// use and kept while frames keep asking for it.
class Geometry {
 public:
  using Tessellate = std::function<Mesh(float pixelsPerUnit)>;

  /// The same triangles at every size.
  static SharedGeometry FromMesh(Mesh mesh);
  /// All of `pieces` in one draw, less those too small to see, and never finer than `maxPixelsPerUnit`.
  static SharedGeometry Merge(std::vector<Placement> pieces,
                              float maxPixelsPerUnit = std::numeric_limits<float>::max());

  Geometry(Tessellate tessellate, const Bounds& bounds, float maxPixelsPerUnit = std::numeric_limits<float>::max());
  ~Geometry();
  Geometry(const Geometry&) = delete;
  Geometry& operator=(const Geometry&) = delete;

  /// Starts a frame, first letting go of every level of detail that none of the last `idleFrames` frames asked for.
  static void ReleaseIdleLevels(int idleFrames);

  const std::shared_ptr<const Mesh>& MeshFor(float pixelsPerUnit) const;
  const Bounds& bounds() const { return bounds_; }

 private:
  struct Level {
    std::shared_ptr<const Mesh> mesh;
    uint64_t lastFrame = 0;
  };

  Tessellate tessellate_;
  Bounds bounds_;
  float maxPixelsPerUnit_;
  mutable std::map<int, Level> levels_;
};

}  // namespace Marbeck::Platform

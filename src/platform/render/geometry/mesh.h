#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/geometry/bounds.h"

namespace Marbeck::Platform {

/// One corner of a mesh's triangles.
struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};  // v = 0 is the top of the texture
  Color color{1, 1, 1, 1};
  float glow = 0;   // 1 shows the colour as it is, whatever the light
  float gloss = 0;  // the strength of the sun's highlight
};

/// Triangles, which run clockwise when seen from the front.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  size_t TriangleCount() const { return indices.size() / 3; }
  Bounds Measure() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
  }
};

}  // namespace Marbeck::Platform

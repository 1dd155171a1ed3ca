#pragma once

#include <cstddef>

namespace Marbeck::Platform {

/// What one frame cost.
struct DrawStats {
  int draws = 0;
  int triangles = 0;

  void Count(std::size_t drawnTriangles) {
    ++draws;
    triangles += static_cast<int>(drawnTriangles);
  }
};

}  // namespace Marbeck::Platform

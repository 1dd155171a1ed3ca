#pragma once

#include <span>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/draw_stats.h"
#include "platform/render/gl/shader_program.h"
#include "platform/render/gl/vertex_array.h"

namespace Marbeck::Platform {

class GpuCache;

/// Draws particles, billboards and shadows into the bound target, one draw for each batch.
class QuadPainter {
 public:
  QuadPainter(GpuCache& cache, DrawStats& stats);

  void Paint(const DrawList& list, std::span<const QuadBatch> batches);

 private:
  struct Corner {
    Vec3 position;
    Vec2 uv;
    Color color;  // premultiplied
  };

  void Append(const Quad& quad, bool additive);

  GpuCache& cache_;
  DrawStats& stats_;
  ShaderProgram program_;
  VertexArray buffers_;
  std::vector<Corner> corners_;
  std::vector<uint32_t> indices_;
};

}  // namespace Marbeck::Platform

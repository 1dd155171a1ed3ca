#pragma once

#include <array>
#include <span>

#include "platform/render/draw_list.h"
#include "platform/render/draw_stats.h"
#include "platform/render/gl/shader_program.h"

namespace Marbeck::Platform {

class GpuCache;

/// Where light is worked out: at each vertex, which is what a software renderer can afford for a whole world, or at
/// each pixel.
enum class Shading { PerVertex, PerPixel };

/// What a run of meshes has in common.
struct MeshPass {
  const DrawList& list;
  Shading shading;
  bool isBackdrop = false;
};

/// Draws lit meshes into the bound target.
class MeshPainter {
 public:
  MeshPainter(GpuCache& cache, DrawStats& stats);

  void Paint(const MeshPass& pass, std::span<const MeshDraw> draws);

 private:
  const ShaderProgram& ProgramFor(Shading shading, bool textured) const;
  void PaintMesh(const MeshDraw& draw, const ShaderProgram& program);

  GpuCache& cache_;
  DrawStats& stats_;
  std::array<ShaderProgram, 4> programs_;
};

/// The fog at a depth in front of the camera is `depth * x + y`, clamped to 0..1.
Vec2 FogRamp(const Lighting& lighting);

}  // namespace Marbeck::Platform

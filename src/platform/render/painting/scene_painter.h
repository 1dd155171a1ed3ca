#pragma once

#include <optional>

#include "platform/render/painting/compositor.h"
#include "platform/render/painting/mesh_painter.h"
#include "platform/render/painting/quad_painter.h"

namespace Marbeck::Platform {

/// Draws a camera's list onto the screen with smooth edges. It finds and leaves the screen bound, with blending on and
/// every test off.
class ScenePainter {
 public:
  /// A `frugal` painter does without multisampling and lights worlds at their vertices.
  ScenePainter(GpuCache& cache, DrawStats& stats, bool frugal);

  /// Replaces the whole picture by a world under its sky.
  void PaintWorld(const DrawList& list);
  /// Lays the list's models and particles over the picture.
  void PaintOver(const DrawList& list);

 private:
  void PaintContents(const DrawList& list, Shading shading);
  RenderTarget& BindTarget(std::optional<RenderTarget>& target, int scale) const;

  bool frugal_;
  MeshPainter meshes_;
  QuadPainter quads_;
  Compositor compositor_;
  std::optional<RenderTarget> screenSized_;
  std::optional<RenderTarget> doubleSized_;
};

}  // namespace Marbeck::Platform

#pragma once

#include <cstdint>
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
  /// Starts a frame, first letting go of the targets that haven't been drawn into for a while.
  void ReleaseUnused();
  /// Ends a frame by letting go of the targets that it didn't draw into.
  void ReleaseUndrawn();
  int TargetPixels() const;

 private:
  /// A picture the size of the screen or larger, drawn into before it is copied onto the screen.
  struct Target {
    std::optional<RenderTarget> target;
    uint64_t lastFrame = 0;
  };

  void PaintContents(const DrawList& list, Shading shading);
  RenderTarget& BindTarget(Target& target, glm::ivec2 size);
  /// Lets go of the targets that the last `frames` frames didn't draw into, this one aside.
  void ReleaseIdle(uint64_t frames);

  bool frugal_;
  MeshPainter meshes_;
  QuadPainter quads_;
  Compositor compositor_;
  uint64_t frame_ = 0;
  Target screenSized_;
  /// Twice the size of the part of the screen that the models shown among the boxes reach.
  Target doubleSized_;
};

}  // namespace Marbeck::Platform

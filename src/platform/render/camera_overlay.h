#pragma once

namespace Marbeck::Platform {

class Camera;
class Renderer;

/// Flat graphics that the cameras draw besides their models: the canvases. The renderer owns its overlay and destroys
/// it while the GL context is still there, so an overlay may hold GL objects.
class CameraOverlay {
 public:
  virtual ~CameraOverlay() = default;

  /// Called once a frame, before the first camera.
  virtual void BeginFrame(Renderer& /*renderer*/) {}

  /// Called for each camera in depth order, to draw what lies on the layers that it sees. The screen is bound, with
  /// premultiplied blending on and the depth, cull and scissor tests off, and is to be left so.
  virtual void Draw(const Camera& camera, Renderer& renderer) = 0;

  /// Called after the last camera, in the same state, for what lies over everything.
  virtual void EndFrame(Renderer& /*renderer*/) {}
};

}  // namespace Marbeck::Platform

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/core/handle.h"
#include "platform/render/bitmap.h"
#include "platform/render/draw_stats.h"

namespace Marbeck::Platform {

class Camera;
class CameraOverlay;
class GpuCache;
class ScenePainter;
class Texture;
class Window;
struct Sprite;

/// `Full` multisamples and lights every pixel; `Frugal` is what a software renderer can keep up with.
enum class RenderQuality { BestForDevice, Full, Frugal };

/// Draws the current runtime's cameras into the window. It holds every GL object, so the game runs without one.
/// It serves one runtime, and is destroyed before its window.
class Renderer : public Referable {
 public:
  explicit Renderer(Window& window, RenderQuality quality = RenderQuality::BestForDevice);
  ~Renderer();

  void SetOverlay(std::unique_ptr<CameraOverlay> overlay);

  /// Has the driver compile its shaders now rather than in the middle of a race. It leaves rubbish on the screen.
  void WarmUp();
  /// Draws every enabled camera, in depth order, at the size of the runtime's `Screen`. Call it in `Phase::Draw`.
  void DrawFrame();
  /// Waits until the device has drawn all that it was given.
  void Finish();
  /// The frame last drawn, until it is presented.
  Bitmap ReadPixels() const;
  const DrawStats& stats() const { return stats_; }
  /// How many pictures it holds on the device.
  std::size_t HeldPictures() const;
  /// How many pixels the finest levels of those pictures hold.
  std::size_t HeldPicturePixels() const;
  /// How many pixels its targets off the screen hold.
  int HeldTargetPixels() const;

  /// The sprite's pixels, premultiplied and loaded on first use, for a picture drawn with no fewer than `unitsPerPixel`
  /// units of the sprite's size to a screen pixel.
  const Texture& TextureOf(const Sprite& sprite, float unitsPerPixel);
  /// Lets an overlay add one of its draws to the statistics.
  void CountDraw(std::size_t triangles) { stats_.Count(triangles); }

 private:
  void DrawCamera(const Camera& camera);
  /// Lets go of the pictures and targets that this frame hasn't drawn so far.
  void ReleaseUndrawn();

  DrawStats stats_;
  /// Unused assets are being unloaded: the next frame keeps only the pictures and targets that it draws.
  bool isUnloading_ = false;
  std::uint64_t drawnScene_ = 0;
  std::unique_ptr<GpuCache> cache_;
  std::unique_ptr<ScenePainter> painter_;
  std::unique_ptr<CameraOverlay> overlay_;
};

}  // namespace Marbeck::Platform

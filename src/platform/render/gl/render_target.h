#pragma once

#include "platform/render/gl/texture.h"

namespace Marbeck::Platform {

/// A picture off the screen that can be drawn into and then used as a texture.
class RenderTarget {
 public:
  enum class Kind { ColorOnly, WithDepth, Multisampled };

  RenderTarget(int width, int height, Kind kind);

  /// Makes this the target of drawing, viewport included.
  void Bind() const;
  /// What has been drawn. Ask before binding the next target: resolving the samples changes the binding.
  Texture& Finish();

  int Width() const { return color_.width(); }
  int Height() const { return color_.height(); }
  bool HasSize(int width, int height) const { return color_.width() == width && color_.height() == height; }
  bool Holds(int width, int height) const { return color_.width() >= width && color_.height() >= height; }

 private:
  Texture color_;
  GlName framebuffer_;
  GlName depth_;
  GlName samples_;
  GlName samplesFramebuffer_;
};

}  // namespace Marbeck::Platform

#pragma once

#include <optional>

#include "platform/render/camera.h"
#include "platform/render/draw_stats.h"
#include "platform/render/gl/render_target.h"
#include "platform/render/gl/shader_program.h"
#include "platform/render/gl/vertex_array.h"

namespace Marbeck::Platform {

/// Makes the screen the target of drawing, viewport included.
void BindScreen();

/// Brings a picture drawn off screen onto the screen, which it leaves bound.
class Compositor {
 public:
  explicit Compositor(DrawStats& stats);

  /// Scales the picture to the screen.
  void Copy(Texture& picture);
  /// Scales the picture to the part of the screen that is `size` pixels large from its lower left corner.
  void Copy(Texture& picture, glm::ivec2 size);
  /// Softens the stairs along the edges of a picture of the screen's size.
  void CopySmoothed(Texture& picture);
  void CopyBlurred(Texture& picture, const RadialBlur& blur);

 private:
  void Draw(Texture& picture, TextureFilter filter);

  DrawStats& stats_;
  VertexArray triangle_;
  ShaderProgram copy_;
  ShaderProgram smooth_;
  ShaderProgram blur_;
  ShaderProgram blend_;
  std::optional<RenderTarget> shrunk_;
  std::optional<RenderTarget> blurred_;
};

}  // namespace Marbeck::Platform

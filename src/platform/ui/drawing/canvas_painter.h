/*
 * Declares an overlay that takes calls at the start and end of a frame and a draw for a given
 * camera. It keeps the glyph atlas, its texture, three shader programs and the vertex and index
 * lists as members, so they outlast a single draw.
 */
#pragma once

#include <functional>
#include <vector>

#include "platform/render/camera_overlay.h"
#include "platform/render/gl/shader_program.h"
#include "platform/render/gl/texture.h"
#include "platform/render/gl/vertex_array.h"
#include "platform/ui/canvases.h"
#include "platform/ui/drawing/quad_batcher.h"
#include "platform/ui/text/glyph_atlas.h"

namespace Marbeck::Platform {

/// Draws the canvases: `renderer.SetOverlay(std::make_unique<CanvasPainter>())`.
class CanvasPainter : public CameraOverlay {
 public:
  CanvasPainter();

  void BeginFrame(Renderer& renderer) override;
  void Draw(const Camera& camera, Renderer& renderer) override;
  void EndFrame(Renderer& renderer) override;

 private:
  // `isDrawn` picks the nodes, so one routine can serve different selections of the canvases.
  void Draw(Renderer& renderer, const std::function<bool(const CanvasNode&)>& isDrawn);
  void Paint(const CanvasNode& node);
  void UploadAtlas();
  void UploadVertices();
  void Flush(Renderer& renderer);

  GlyphAtlas atlas_;
  Texture atlasTexture_;
  ShaderProgram glyphShader_;
  ShaderProgram spriteShader_;
  ShaderProgram greyShader_;
  VertexArray buffers_;

  std::vector<CanvasNode> nodes_;
  // Clear only resets a count, so the batches reuse their vertex memory from frame to frame.
  QuadBatcher batcher_;
  std::vector<UiQuad> quads_;
  std::vector<UiVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace Marbeck::Platform

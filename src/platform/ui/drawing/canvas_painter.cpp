/*
 * Draws the graphics of the canvases with OpenGL. BeginFrame gathers the nodes, Draw paints those
 * that a camera sees, and EndFrame paints the overlays on top. For each such pass the graphics
 * fill the batcher through a Brush, then Flush uploads the atlas and the vertices and draws batch
 * by batch, in painting order. The node list is kept from BeginFrame to EndFrame, so the scene
 * must not change in between.
 */
#include "platform/ui/drawing/canvas_painter.h"

#include <GLES3/gl3.h>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/ui/drawing/brush.h"
#include "platform/ui/graphic.h"

namespace Marbeck::Platform {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, so the corners must go around
// the quad in order.
constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

// Positions are in pixels from the bottom left corner. The colour is flat, taken from one corner
// per triangle, so the four corners of a quad need the same one.
constexpr char kVertexShader[] = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screen;
out vec2 vUv;
flat out vec4 vColor;
void main() {
  vUv = uv;
  vColor = color;
  gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

// A glyph texel has just a red channel, copied to all four so that coverage scales alpha along
// with the colour. The grey weights equal those in Brush::Fill and must change with them, or
// pictures and plain colours would turn different greys.
constexpr char kFragmentShader[] = R"(
uniform sampler2D picture;
in vec2 vUv;
flat in vec4 vColor;
out vec4 result;
void main() {
  vec4 texel = texture(picture, vUv);
#if defined(GLYPH)
  texel = texel.rrrr;
#elif defined(GREY)
  texel.rgb = vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11)));
#endif
  result = texel * vColor;
})";

/// The fewest units of the sprite's size that a side of one of the batch's quads puts on a screen pixel. A picture
/// drawn smaller than its size counts as drawn at its size, so that one that grows as its box opens is loaded once.
float FewestUnitsPerPixel(const QuadBatcher::Batch& batch, Vec2 spriteSize) {
  constexpr float kShortestSidePixels = 1e-3f;
  // The starting value is also the upper limit. On a screen 960 pixels high it is 0.5; a sprite
  // 100 units wide drawn across 400 pixels lowers it to 0.25.
  float fewest = CanvasSize().y / Service<Screen>().Size().y;
  for (size_t quad = 0; quad + 3 < batch.vertices.size(); quad += 4) {
    // Two adjacent sides are enough, as the opposite ones are equally long in a mapped rectangle.
    for (const size_t corner : {quad, quad + 1}) {
      const UiVertex& from = batch.vertices[corner];
      const UiVertex& to = batch.vertices[corner + 1];
      const float pixels = glm::distance(from.position, to.position);
      // Sides shrunk to almost nothing are passed over, since dividing by their length would be
      // meaningless.
      if (pixels > kShortestSidePixels) fewest = std::min(fewest, glm::length((to.uv - from.uv) * spriteSize) / pixels);
    }
  }
  return fewest;
}

size_t IndexCount(size_t vertexCount) {
  return vertexCount / 4 * kQuadIndices.size();
}

}  // namespace

// The attributes stand in the order of the shader's locations 0, 1 and 2. The atlas texture starts
// without data and is filled by UploadAtlas.
CanvasPainter::CanvasPainter()
    : atlasTexture_(GlyphAtlas::kSide, GlyphAtlas::kSide, nullptr, TextureFormat::Red),
      glyphShader_(kVertexShader, kFragmentShader, "#define GLYPH\n"),
      spriteShader_(kVertexShader, kFragmentShader),
      greyShader_(kVertexShader, kFragmentShader, "#define GREY\n"),
      buffers_(sizeof(UiVertex),
               {{2, VertexAttribute::Type::Float, offsetof(UiVertex, position)},
                {2, VertexAttribute::Type::Float, offsetof(UiVertex, uv)},
                {4, VertexAttribute::Type::UnitByte, offsetof(UiVertex, color)}},
               VertexArray::Usage::EveryFrame) {}

void CanvasPainter::BeginFrame(Renderer&) {
  nodes_ = Service<Canvases>().Nodes();
  // Dropped once per frame, so the passes that follow can use `graphic` without a check.
  std::erase_if(nodes_, [](const CanvasNode& node) { return !node.graphic || node.graphic->color.a <= 0; });
}

void CanvasPainter::Draw(const Camera& camera, Renderer& renderer) {
  Draw(renderer, [&](const CanvasNode& node) { return !node.overlay && camera.Sees(node.object->Layer()); });
}

void CanvasPainter::EndFrame(Renderer& renderer) {
  Draw(renderer, &CanvasNode::overlay);
}

void CanvasPainter::Draw(Renderer& renderer, const std::function<bool(const CanvasNode&)>& isDrawn) {
  const auto paintAll = [&] {
    batcher_.Clear();
    for (const CanvasNode& node : nodes_) {
      if (isDrawn(node)) Paint(node);
    }
  };
  paintAll();
  // Clearing the atlas invalidates the texture coordinates already batched, so the whole pass is
  // painted again, once, into the emptied atlas. Earlier passes are unaffected, because they have
  // been flushed.
  if (atlas_.Overflowed()) {
    atlas_.Clear();
    paintAll();
  }
  if (!batcher_.Batches().empty()) Flush(renderer);
}

void CanvasPainter::Paint(const CanvasNode& node) {
  const Vec2 screen = Service<Screen>().Size();
  const Vec2 canvas = CanvasSize();
  const float scale = screen.y / canvas.y;
  Affine toPixels = LocalToCanvas(*node.object) * scale;
  // Moves the origin from mid-screen to the bottom left corner. There is no flip of y, unlike in
  // CanvasToWindow, because OpenGL counts upwards too.
  toPixels[2] += screen / 2.0f;
  // Cutting to the screen first brings the huge default clip down to a size that fits the integers
  // of the scissor box.
  const Area visible = node.clip.Intersection(Area::Around({0, 0}, canvas));
  const Area clip{glm::round(visible.min * scale + screen / 2.0f), glm::round(visible.max * scale + screen / 2.0f)};
  Brush brush{batcher_, atlas_, quads_, toPixels, node.tint, node.grey, clip};
  // An object scaled to nothing has no pixels per unit, and graphics may count on a positive
  // value.
  if (!clip.Empty() && brush.PixelsPerUnit() > 0) node.graphic->Paint(brush);
}

void CanvasPainter::UploadAtlas() {
  const auto [first, end] = atlas_.TakeChangedRows();
  if (first >= end) return;
  // Whole rows are sent, from `first` up to but not including `end`, so the data starts at a
  // multiple of the atlas's side.
  atlasTexture_.Update(0, first, GlyphAtlas::kSide, end - first, &atlas_.Coverage()[first * GlyphAtlas::kSide]);
}

void CanvasPainter::UploadVertices() {
  vertices_.clear();
  for (const QuadBatcher::Batch& batch : batcher_.Batches()) {
    vertices_.insert(vertices_.end(), batch.vertices.begin(), batch.vertices.end());
  }
  const size_t count = IndexCount(vertices_.size());
  // The pattern doesn't depend on the frame, so the list just grows and is reused. Index 8 belongs
  // to the second quad: 4 + 2 = 6.
  for (size_t i = indices_.size(); i < count; ++i) {
    indices_.push_back(i / kQuadIndices.size() * 4 + kQuadIndices[i % kQuadIndices.size()]);
  }
  buffers_.Upload(std::as_bytes(std::span(vertices_)), std::span(indices_).first(count));
}

// The uploads come before the loop because the batches share one buffer, laid end to end, and
// `first` steps through it.
void CanvasPainter::Flush(Renderer& renderer) {
  UploadAtlas();
  UploadVertices();
  glEnable(GL_SCISSOR_TEST);
  const ShaderProgram* shaderInUse = nullptr;
  size_t first = 0;
  for (const QuadBatcher::Batch& batch : batcher_.Batches()) {
    const auto& [sprite, grey, clip] = batch.state;
    const ShaderProgram& shader = !sprite ? glyphShader_ : grey ? greyShader_ : spriteShader_;
    if (std::exchange(shaderInUse, &shader) != &shader) {
      shader.Use();
      // Each program keeps its own uniforms, so the size is set again whenever the program
      // changes.
      shader.Set("screen", Service<Screen>().Size());
    }
    (sprite ? renderer.TextureOf(*sprite, FewestUnitsPerPixel(batch, sprite->size)) : atlasTexture_).Bind();
    // The clip was rounded to whole pixels in Paint, so nothing is cut off by the conversion.
    const glm::ivec4 box(clip.min, clip.Size());
    glScissor(box.x, box.y, box.z, box.w);
    const size_t count = IndexCount(batch.vertices.size());
    buffers_.Draw(first, count);
    renderer.CountDraw(count / 3);
    first += count;
  }
  // Left on, the last box would also cut off whatever is drawn next.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace Marbeck::Platform

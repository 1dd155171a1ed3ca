/*
 * Draws batches of textured quads, one draw for each batch, from a single buffer that is refilled
 * at every call. Paint first has Append turn all quads into corners and indices, uploads them
 * together, and then walks the batches again in the same order to draw each one's range with its
 * own texture. Quads write no depth, so their order decides what covers what among them.
 */
#include "platform/render/painting/quad_painter.h"

#include <GLES3/gl3.h>

#include "platform/render/painting/gpu_cache.h"
#include "platform/render/painting/mesh_painter.h"

namespace Marbeck::Platform {
namespace {

constexpr size_t kIndicesPerQuad = 6;
constexpr float kGroundDepthBias = -3;  // keeps what lies on the ground from flickering with it

// Fog fades the whole premultiplied color, alpha included, so a distant quad vanishes instead of
// taking on the fog's color, and additive quads fade the same way.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec2 uFogRamp;
out vec2 vUv;
flat out vec4 vColor;

void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor * (1.0 - clamp(gl_Position.w * uFogRamp.x + uFogRamp.y, 0.0, 1.0));
}
)";

constexpr std::string_view kFragmentShader = R"(
in vec2 vUv;
flat in vec4 vColor;
uniform sampler2D uTexture;
out vec4 oColor;

void main() { oColor = texture(uTexture, vUv) * vColor; }
)";

}  // namespace

QuadPainter::QuadPainter(GpuCache& cache, DrawStats& stats)
    : cache_(cache),
      stats_(stats),
      program_(kVertexShader, kFragmentShader),
      buffers_(sizeof(Corner),
               {{3, VertexAttribute::Type::Float, offsetof(Corner, position)},
                {2, VertexAttribute::Type::Float, offsetof(Corner, uv)},
                {4, VertexAttribute::Type::Float, offsetof(Corner, color)}},
               VertexArray::Usage::EveryFrame) {}

void QuadPainter::Paint(const DrawList& list, std::span<const QuadBatch> batches) {
  if (batches.empty()) return;
  // Clearing keeps the vectors' memory for the next call.
  corners_.clear();
  indices_.clear();
  for (const QuadBatch& batch : batches) {
    for (const Quad& quad : batch.quads) Append(quad, batch.style.additive);
  }
  buffers_.Upload(std::as_bytes(std::span(corners_)), indices_);

  program_.Use();
  program_.Set("uViewProjection", list.viewProjection());
  program_.Set("uFogRamp", FogRamp(list.lighting));
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kGroundDepthBias, kGroundDepthBias);
  size_t firstIndex = 0;
  for (const auto& [style, quads] : batches) {
    (style.sprite ? cache_.TextureOf(*style.sprite, TextureWrap::Clamp) : cache_.softDisc()).Bind();
    // Ranges follow the order of appending: after a batch of 2 quads the next one starts at index
    // 12.
    buffers_.Draw(firstIndex, quads.size() * kIndicesPerQuad);
    firstIndex += quads.size() * kIndicesPerQuad;
    stats_.Count(quads.size() * 2);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
}

void QuadPainter::Append(const Quad& quad, bool additive) {
  // A color of (1, 0.5, 0) with alpha 0.5 becomes (0.5, 0.25, 0). An additive quad gets alpha 0,
  // so under premultiplied blending it adds light and covers nothing.
  const Color color(Vec3(quad.color) * quad.color.a, additive ? 0 : quad.color.a);
  const auto first = static_cast<uint32_t>(corners_.size());
  for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    // `right` and `up` reach from the center to the sides, so the quad is twice as large as each.
    // Texture coordinate (0, 0) lands at the upper left.
    corners_.push_back({quad.center + quad.right * (2 * uv.x - 1) + quad.up * (1 - 2 * uv.y), uv, color});
  }
  // The second quad's corners start at 4, giving the triangles 4, 5, 6 and 4, 6, 7.
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace Marbeck::Platform

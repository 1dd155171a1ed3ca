/*
 * Turns the quads of a graphic into batches, with its tint, greyness and clip applied.
 */
#include "platform/ui/drawing/brush.h"

namespace Marbeck::Platform {
namespace {

constexpr Vec3 kLuminance{0.3f, 0.59f, 0.11f};
constexpr float kLargestDiscRadius = 64;

}  // namespace

float Brush::PixelsPerUnit() const {
  return std::max(glm::length(toPixels[0]), glm::length(toPixels[1]));
}

void Brush::Fill(Color color, const Sprite* sprite) {
  // Plain colours and glyphs turn grey here, sprites in their shader. The state below therefore
  // marks grey for sprites alone.
  if (grey) color = {Vec3(glm::dot(Vec3(color), kLuminance)), color.a};
  batcher.Add(quads, toPixels, color * tint, {sprite, grey && sprite, clip});
  quads.clear();
}

void Brush::FillRounded(const Area& area, float radius, Color color) {
  const float pixels = std::min(std::round(radius * PixelsPerUnit()), kLargestDiscRadius);
  const AtlasRegion disc = atlas.Disc(static_cast<int>(pixels));
  if (disc.size.x == 0) return;
  // One texel more than the radius, in units: radius 8 at 2 pixels per unit is 16 pixels, so the
  // border is 8.5 units, or 17 pixels for 17 texels.
  const float border = pixels > 0 ? radius * (pixels + 1) / pixels : 0;
  Quads::AddSliced(quads, area, UvOf(disc), Vec4(border), Vec4((pixels + 1) / static_cast<float>(disc.size.x)));
  Fill(color);
}

Area Brush::UvOf(const AtlasRegion& region) {
  const Vec2 topLeft = Vec2(region.corner) / float{GlyphAtlas::kSide};
  const Vec2 bottomRight = Vec2(region.corner + region.size) / float{GlyphAtlas::kSide};
  // The v range is upside down on purpose, as atlas rows count downwards and areas upwards.
  // Empty() would be true for it.
  return {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

}  // namespace Marbeck::Platform

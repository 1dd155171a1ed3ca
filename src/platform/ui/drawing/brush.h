#pragma once

#include "platform/ui/drawing/quad_batcher.h"
#include "platform/ui/text/glyph_atlas.h"

namespace Marbeck::Platform {

/// What a graphic paints with: it adds quads in its own space, then fills them.
struct Brush {
  QuadBatcher& batcher;
  GlyphAtlas& atlas;
  std::vector<UiQuad>& quads;
  Affine toPixels;
  Color tint;
  bool grey;
  Area clip;

  float PixelsPerUnit() const;
  /// Draws the quads added since the last call, from the glyph atlas if there is no sprite.
  void Fill(Color color, const Sprite* sprite = nullptr);
  /// Draws a plain rectangle with round corners.
  void FillRounded(const Area& area, float radius, Color color);

  static Area UvOf(const AtlasRegion& region);
};

}  // namespace Marbeck::Platform

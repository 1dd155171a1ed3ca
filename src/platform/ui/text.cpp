/*
 * Lays a string out into placed characters, keeps that layout while text, format and font stay the
 * same, and paints it with glyphs from the atlas. Paint starts with NaturalArea, which runs
 * Layout, so the box, layout and font that the later passes read are current. The passes go from
 * back to front: selection, shadow, outline, letters, caret.
 */
#include "platform/ui/text.h"

#include "platform/core/fields.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"
#include "platform/ui/drawing/brush.h"
#include "platform/ui/rect.h"
#include "platform/ui/text/fonts.h"

namespace Marbeck::Platform {
namespace {

constexpr float kLargestPixelSize = 200;
constexpr float kSizesPerDoubling = 2;
constexpr float kCaretWidth = 2;
constexpr Color kSelectionColor = Rgb(0x4cc9f0, 0.55f);

// Holds if the x axis points right without tilting and y is scaled like x. NearestWholePixel needs
// this, as it divides both coordinates by the x scale.
bool IsUpright(const Affine& toPixels) {
  constexpr float kTolerance = 0.001f;
  return toPixels[0].x > 0 && glm::length(Vec2(toPixels[0].y, toPixels[1].y - toPixels[0].x)) < kTolerance;
}

Vec2 NearestWholePixel(const Affine& toPixels, Vec2 point) {
  // Rounds on the screen and maps back: with scale 2 and translation 0.4, point 3 lands on 6.4, is
  // rounded to 6 and returns as 2.8.
  return (glm::round(toPixels * Vec3(point, 1)) - toPixels[2]) / toPixels[0].x;
}

}  // namespace

void Text::GlyphSwap::Describe(Fields& fields) {
  fields("from", from);
  fields("to", to);
  if (from.empty()) fields.Reject("has nothing to replace");
}

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", text);
  fields("size", fontSize);
  fields("minSize", minFontSize);
  fields("align", align);
  fields("bold", bold);
  fields("wrap", wrap);
  fields("truncate", truncate);
  fields("lineSpacing", lineSpacing);
  fields("outline", outline);
  fields("outlineColor", outlineColor);
  fields("shadow", shadow);
  fields("shadowColor", shadowColor);
  fields("glyphSwap", glyphSwap_);
}

Font& Text::FontInUse() const {
  return font ? *font : Service<Fonts>().Default();
}

const TextLayout& Text::Layout() {
  Rect* rect = Get<Rect>();
  // Refreshed on every call, even if the layout is kept: the format holds only the box's size, so
  // a new pivot moves the text without laying it out again.
  box_ = rect ? rect->LocalArea() : Area{};
  const TextFormat format{.box = box_.Size(),
                          .alignment = ToFraction(align),
                          .fontSize = fontSize,
                          .minFontSize = minFontSize > 0 ? minFontSize : fontSize,
                          .lineSpacing = lineSpacing,
                          .bold = bold,
                          .wrap = wrap,
                          .truncate = truncate};
  if (format != laidOutFormat_ || text != laidOutText_ || &FontInUse() != laidOutFont_) {
    laidOutFont_ = &FontInUse();
    const std::string drawn = glyphSwap_ ? ReplaceAll(text, glyphSwap_->from, glyphSwap_->to) : text;
    layout_ = LayOutText(DecodeUtf8(drawn), format, *laidOutFont_);
    laidOutFormat_ = format;
    laidOutText_ = text;
  }
  return layout_;
}

Area Text::NaturalArea() {
  const Vec2 size = Layout().size;
  // Centred text 40 wide in a box from 0 to 100 starts at 50 - 20 = 30.
  const Vec2 corner = box_.At(ToFraction(align)) - size * ToFraction(align);
  return {corner, corner + size};
}

void Text::Paint(Brush& brush) {
  const Area extent = NaturalArea().Grown(Vec2(fontSize / 2 + outline));
  if (!MapArea(brush.toPixels, extent).Overlaps(brush.clip)) return;
  if (selected) brush.FillRounded(NaturalArea().Grown({1, 3}), 3, kSelectionColor);

  const Rendering rendering = ChooseRendering(brush);
  const float weight = bold ? Font::kBoldSpread * layout_.fontSize : 0;
  // The outline shrinks with best fit: a width of 2 at size 20 becomes 1 when the text is laid out
  // at size 10.
  const float rim = weight + outline * layout_.fontSize / fontSize;
  // What lies behind the letters would show through them, so it fades sooner.
  const Color fade{1, 1, 1, color.a * color.a};
  if (shadow != Vec2(0)) PaintGlyphs(brush, rendering, shadow, rim, shadowColor * fade);
  if (outline > 0) PaintGlyphs(brush, rendering, {0, 0}, rim, outlineColor * fade);
  PaintGlyphs(brush, rendering, {0, 0}, weight, color);
  if (caret) PaintCaret(brush);
}

// Still text lies pixel for pixel on the screen. That would jitter in motion, and fill the atlas with every size that
// a growing label passes through.
Text::Rendering Text::ChooseRendering(const Brush& brush) {
  // Replaces the remembered transform, so this must run just once per paint. The first paint has
  // nothing to compare with and counts as still.
  const Affine last = std::exchange(lastToPixels_, brush.toPixels).value_or(brush.toPixels);
  const float exact = std::max(1.0f, layout_.fontSize * brush.PixelsPerUnit());
  const bool resizing = last[0] != brush.toPixels[0] || last[1] != brush.toPixels[1];
  // While the scale or rotation changes, sizes are rounded up to half steps of a doubling: 20
  // becomes 2^4.5, about 23 pixels. Mere sliding keeps the exact size but isn't snapped.
  const float size = resizing ? std::exp2(std::ceil(std::log2(exact) * kSizesPerDoubling) / kSizesPerDoubling) : exact;
  return {.pixelSize = static_cast<int>(std::round(std::min(size, kLargestPixelSize))),
          .snapped = last == brush.toPixels && IsUpright(last) && size <= kLargestPixelSize};
}

void Text::PaintGlyphs(Brush& brush, Rendering rendering, Vec2 offset, float spread, Color glyphColor) const {
  // The length of one glyph pixel in local units. Snapped, it is exactly one screen pixel;
  // otherwise the bitmap is stretched to the laid-out size, so 20 units drawn from 23 pixels give
  // about 0.87.
  const float texel = rendering.snapped ? 1 / brush.PixelsPerUnit() : layout_.fontSize / rendering.pixelSize;
  for (const PlacedCharacter& placed : layout_.characters) {
    // Spaces and control characters leave no ink; their advance is already in the pens of those
    // that follow.
    if (placed.character <= U' ') continue;
    const AtlasRegion glyph = brush.atlas.Glyph(*laidOutFont_, placed.character, {rendering.pixelSize, spread / texel});
    Vec2 pen = box_.min + placed.pen + offset;
    if (rendering.snapped) pen = NearestWholePixel(brush.toPixels, pen);
    // The vertical bearing reaches from the pen up to the glyph's top, so taking off the height
    // gives the bottom: 10 - 12 puts it 2 below the pen.
    const Vec2 corner = pen + Vec2(glyph.bearing.x, glyph.bearing.y - glyph.size.y) * texel;
    brush.quads.push_back(Quads::Simple({corner, corner + Vec2(glyph.size) * texel}, Brush::UvOf(glyph)));
  }
  brush.Fill(glyphColor);
}

void Text::PaintCaret(Brush& brush) {
  const Area line = NaturalArea();
  // An index at or past the last character's end puts the caret at the right edge of the text.
  const float x = *caret < layout_.characters.size() ? box_.min.x + layout_.characters[*caret].pen.x : line.max.x;
  brush.FillRounded(Area::Around({x, line.Center().y}, {kCaretWidth, layout_.fontSize * Font::kLineHeight}), 0, color);
}

}  // namespace Marbeck::Platform

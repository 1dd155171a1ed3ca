/*
 * Packs glyph and disc bitmaps into one square sheet and remembers where each went. A request
 * looks up its key under its font, and on a miss draws the bitmap and stores it on a shelf, a
 * strip of entries of like height. Nothing is evicted singly: once a bitmap finds no room, the
 * overflow flag stays up until Clear empties the sheet, and regions handed out before that no
 * longer hold.
 */
#include "platform/ui/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Marbeck::Platform {
namespace {

constexpr int kGap = 2;  // keeps filtering from picking up a neighbour
constexpr int kShelfStep = 8;
constexpr float kSpreadSteps = 8;  // to the pixel

// Each value has its own bits, so size and spread steps must both lie between 0 and 65535 or keys
// would run together.
std::uint64_t Key(char32_t character, int size, long spreadSteps) {
  return std::uint64_t{character} << 32 | static_cast<std::uint64_t>(size) << 16 | spreadSteps;
}

GlyphBitmap DrawDisc(int radius) {
  // With radius 4 the side is 11 and the middle index 5. The end pixel of the middle row is 3.5
  // from the core, giving 4.5 - 3.5 = 1, full coverage; the corner is 4.95 away and gets none.
  const int side = 2 * radius + 3;
  GlyphBitmap disc{.size = {side, side}, .bearing = {0, 0}, .coverage = {}};
  const auto fromCore = [radius](int i) { return std::max(0.0f, std::abs(i - radius - 1.0f) - 1.5f); };
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float inside = radius + 0.5f - std::hypot(fromCore(x), fromCore(y));
      disc.coverage.push_back(radius == 0 ? 255 : std::lround(255 * std::clamp(inside, 0.0f, 1.0f)));
    }
  }
  return disc;
}

}  // namespace

AtlasRegion GlyphAtlas::Glyph(Font& font, char32_t character, GlyphStyle style) {
  // The glyph is drawn with the rounded spread, so that what a key stands for doesn't depend on
  // who asked first: 0.3 becomes 2 steps and is drawn as 0.25.
  const long steps = std::lround(style.spread * kSpreadSteps);
  const std::uint64_t key = Key(character, style.pixelSize, steps);
  if (const AtlasRegion* known = Find(&font, key)) return *known;
  return Store(&font, key, font.Rasterize(character, {style.pixelSize, steps / kSpreadSteps}));
}

AtlasRegion GlyphAtlas::Disc(int radius) {
  const std::uint64_t key = Key(0, radius, 0);
  if (const AtlasRegion* known = Find(nullptr, key)) return *known;
  return Store(nullptr, key, DrawDisc(radius));
}

void GlyphAtlas::Clear() {
  coverage_.assign(kSide * kSide, 0);
  shelves_.clear();
  regions_.clear();
  changed_ = {0, kSide};
  overflowed_ = false;
}

GlyphAtlas::Rows GlyphAtlas::TakeChangedRows() {
  // The inverted range means no rows, and lets the min and max in Store take over the first write
  // as it is.
  return std::exchange(changed_, {kSide, 0});
}

const AtlasRegion* GlyphAtlas::Find(const Font* font, std::uint64_t key) {
  const auto& regions = regions_[font];
  const auto known = regions.find(key);
  return known == regions.end() ? nullptr : &known->second;
}

AtlasRegion GlyphAtlas::Store(const Font* font, std::uint64_t key, const GlyphBitmap& bitmap) {
  // Remembers an empty region, so a character with nothing to draw takes no room and isn't
  // rasterized again.
  if (bitmap.coverage.empty()) return regions_[font][key];
  const auto corner = Allocate(bitmap.size + kGap);
  if (!corner) {
    overflowed_ = true;
    return {};
  }
  for (int row = 0; row < bitmap.size.y; ++row) {
    std::copy_n(&bitmap.coverage[row * bitmap.size.x], bitmap.size.x,
                &coverage_[(corner->y + row) * kSide + corner->x]);
  }
  changed_ = {std::min(changed_.first, corner->y), std::max(changed_.end, corner->y + bitmap.size.y)};
  return regions_[font][key] = {*corner, bitmap.size, bitmap.bearing};
}

std::optional<glm::ivec2> GlyphAtlas::Allocate(glm::ivec2 size) {
  // Rounding up lets bitmaps of nearly the same height share a shelf: 17 becomes 24 / 8 * 8 = 24.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf =
      std::ranges::find_if(shelves_, [&](const Shelf& s) { return s.height == height && s.used + size.x <= kSide; });
  if (shelf == shelves_.end()) {
    const int top = shelves_.empty() ? kGap : shelves_.back().top + shelves_.back().height;
    if (top + height > kSide || kGap + size.x > kSide) return std::nullopt;
    shelf = shelves_.insert(shelf, {top, height, kGap});
  }
  return glm::ivec2{std::exchange(shelf->used, shelf->used + size.x), shelf->top};
}

}  // namespace Marbeck::Platform

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/ui/text/font.h"

namespace Marbeck::Platform {

/// A place in the atlas, in pixels from its top left corner.
struct AtlasRegion {
  glm::ivec2 corner{0};
  glm::ivec2 size{0};
  glm::ivec2 bearing{0};
};

/// One sheet of coverage values that holds the glyphs in use and the discs that round plain rectangles.
class GlyphAtlas {
 public:
  static constexpr int kSide = 1024;

  struct Rows {
    int first = 0;
    int end = 0;
  };

  GlyphAtlas() { Clear(); }

  /// These give an empty region when there is no room left.
  AtlasRegion Glyph(Font& font, char32_t character, GlyphStyle style);
  /// Has one solid row and column through its middle, for stretching.
  AtlasRegion Disc(int radius);

  bool Overflowed() const { return overflowed_; }
  void Clear();

  std::span<const std::uint8_t> Coverage() const { return coverage_; }
  /// The rows written since the last call.
  Rows TakeChangedRows();

 private:
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };

  const AtlasRegion* Find(const Font* font, std::uint64_t key);
  AtlasRegion Store(const Font* font, std::uint64_t key, const GlyphBitmap& bitmap);
  std::optional<glm::ivec2> Allocate(glm::ivec2 size);

  std::vector<std::uint8_t> coverage_;
  std::vector<Shelf> shelves_;
  /// The discs belong to no font.
  std::unordered_map<const Font*, std::unordered_map<std::uint64_t, AtlasRegion>> regions_;
  Rows changed_;
  bool overflowed_ = false;
};

}  // namespace Marbeck::Platform

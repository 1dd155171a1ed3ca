#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string_view>
#include <vector>

namespace Marbeck::Platform {

/// One rendering of a character: `pixelSize` pixels to the em, grown on all sides by `spread` pixels.
struct GlyphStyle {
  int pixelSize = 0;
  float spread = 0;
};

/// Coverage values, top row first.
struct GlyphBitmap {
  glm::ivec2 size{0};
  glm::ivec2 bearing{0};  ///< From the pen to the top left corner, y up.
  std::vector<std::uint8_t> coverage;
};

/// An installed typeface; characters that it lacks come from whichever installed font has them.
class Font {
 public:
  // Measures are in ems, so that text lays out the same at every window size.
  static constexpr float kLineHeight = 1.15f;
  static constexpr float kCapHeight = 0.7f;
  static constexpr float kBoldSpread = 0.018f;

  static constexpr std::string_view kDefaultFamily = "Quicksand";

  explicit Font(std::string_view family = kDefaultFamily);
  ~Font();

  bool Has(char32_t character);
  float Advance(char32_t character);
  GlyphBitmap Rasterize(char32_t character, GlyphStyle style);

 private:
  class Faces;
  std::unique_ptr<Faces> faces_;
};

}  // namespace Marbeck::Platform

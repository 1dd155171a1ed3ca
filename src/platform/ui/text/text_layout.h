#pragma once

#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

namespace Marbeck::Platform {

class Font;

/// All that decides where a text's characters go.
struct TextFormat {
  glm::vec2 box{0};           ///< A side of zero sets no limit.
  glm::vec2 alignment{0.5f};  ///< (0, 0) is the bottom left, (1, 1) the top right.
  float fontSize = 20;
  float minFontSize = 20;  ///< Below `fontSize`, the text shrinks as far as this to fit the box.
  float lineSpacing = 1;
  bool bold = true;
  bool wrap = false;
  bool truncate = false;  ///< Drops the lines that don't fit, but never the first.

  bool operator==(const TextFormat&) const = default;
};

struct PlacedCharacter {
  char32_t character;
  glm::vec2 pen;  ///< On the baseline, from the box's bottom left corner.
  float advance;
};

struct TextLayout {
  std::vector<PlacedCharacter> characters;
  glm::vec2 size{0};
  float fontSize = 0;
};

TextLayout LayOutText(std::u32string_view text, const TextFormat& format, Font& font);

}  // namespace Marbeck::Platform

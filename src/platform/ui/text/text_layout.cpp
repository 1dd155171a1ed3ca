/*
 * Breaks a text into lines and places each character in a box, shrinking the font until the result
 * fits. LayOutText builds a new set of lines for each size it tries, because widths and break
 * points depend on the size. The first set that fits is placed, or else the one at the smallest
 * size. Widths are summed while the lines are built, and placing them relies on those sums for the
 * alignment.
 */
#include "platform/ui/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/text/font.h"

namespace Marbeck::Platform {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr char32_t kFirstIdeographic = 0x2e80;

struct Line {
  std::u32string_view text;
  float width = 0;
};

/// A text broken into lines at one font size.
class Lines {
 public:
  Lines(std::u32string_view text, const TextFormat& format, float fontSize, Font& font)
      : format_(format), fontSize_(fontSize), font_(font) {
    // There is a line even for an empty text, and "a\n" gives "a" and an empty one. Width and
    // Height need at least one line.
    for (size_t end = 0; end != text.npos; text.remove_prefix(end == text.npos ? 0 : end + 1)) {
      end = text.find(U'\n');
      AddParagraph(text.substr(0, end));
    }
  }

  // A word cut in two counts as not fitting, so a smaller size is tried before a split is
  // accepted.
  bool Fit() const { return !splitWord_ && Width() <= Limit(format_.box.x) && FitVertically(); }

  TextLayout Place() {
    while (format_.truncate && lines_.size() > 1 && !FitVertically()) lines_.pop_back();
    TextLayout layout{{}, {Width(), Height()}, fontSize_};
    // With a box 100 high, one line of size 20 and alignment 0.5, top is 40 + 20 = 60 and the
    // baseline 60 - 17 = 43. Capitals 14 high then span 43 to 57, around the middle at 50.
    const float top = (format_.box.y - Height()) * format_.alignment.y + Height();
    // Capitals sit in the middle of their line, which is what looks centred on a button.
    float baseline = top - (1 + Font::kCapHeight) / 2 * fontSize_;
    for (const Line& line : lines_) {
      float x = (format_.box.x - line.width) * format_.alignment.x;
      for (const char32_t character : line.text) {
        layout.characters.push_back({character, {x, baseline}, Advance(character)});
        x += layout.characters.back().advance;
      }
      baseline -= Pitch();
    }
    return layout;
  }

 private:
  static float Limit(float side) { return side > 0 ? side : kUnlimited; }
  float Pitch() const { return fontSize_ * Font::kLineHeight * format_.lineSpacing; }
  float Height() const { return fontSize_ + Pitch() * static_cast<float>(lines_.size() - 1); }
  float Width() const { return std::ranges::max(lines_, {}, &Line::width).width; }
  bool FitVertically() const { return Height() <= Limit(format_.box.y); }

  float Advance(char32_t character) const {
    if (character < U' ') return 0;
    return (font_.Advance(character) + (format_.bold ? Font::kBoldSpread : 0)) * fontSize_;
  }

  void AddLine(std::u32string_view text) {
    Line& line = lines_.emplace_back(text);
    for (const char32_t character : text) line.width += Advance(character);
  }

  void AddParagraph(std::u32string_view rest) {
    for (size_t end = BreakPoint(rest); end < rest.size(); end = BreakPoint(rest)) {
      // Spaces before the break are dropped. If there is nothing else, npos + 1 wraps to 0 and the
      // line is empty.
      AddLine(rest.substr(0, rest.substr(0, end).find_last_not_of(U' ') + 1));
      rest.remove_prefix(end);
    }
    AddLine(rest);
  }

  /// Where the next line starts.
  size_t BreakPoint(std::u32string_view text) {
    if (!format_.wrap) return text.size();
    float width = 0;
    size_t wordStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      width += Advance(text[i]);
      // The first character never causes a break, so that each line takes at least one and
      // AddParagraph always gets on. A space may hang over the edge, since it is dropped there.
      if (i == 0 || text[i] == U' ') continue;
      if (text[i - 1] == U' ' || text[i - 1] >= kFirstIdeographic) wordStart = i;
      if (width <= Limit(format_.box.x)) continue;
      // With advances of 10 and a limit of 45, "ab cd" overflows at the d and breaks at 3, where
      // "cd" starts. A wordStart of 0 means that there was no such place, so the word itself is
      // cut.
      splitWord_ |= wordStart == 0;
      return wordStart > 0 ? wordStart : i;
    }
    return text.size();
  }

  const TextFormat& format_;
  float fontSize_;
  Font& font_;
  std::vector<Line> lines_;
  bool splitWord_ = false;
};

}  // namespace

TextLayout LayOutText(std::u32string_view text, const TextFormat& format, Font& font) {
  // The last step is clamped to the minimum: from 20 down to 17.5 the sizes are 20, 19, 18 and
  // 17.5.
  for (float size = format.fontSize;; size = std::max(format.minFontSize, size - 1)) {
    Lines lines(text, format, size, font);
    if (size <= format.minFontSize || lines.Fit()) return lines.Place();
  }
}

}  // namespace Marbeck::Platform

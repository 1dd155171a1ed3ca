#pragma once

#include <optional>
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/text/text_layout.h"

namespace Marbeck::Platform {

/// A label. Without a rectangle it is aligned on its object's origin and has all the room it wants.
class Text : public Graphic {
 public:
  /// A character that is drawn as another, as a special-purpose font would.
  struct GlyphSwap {
    void Describe(Fields& fields);

    std::string from;
    std::string to;
  };

  std::string text;
  /// One of the `Fonts` service; its default when null.
  Font* font = nullptr;
  float fontSize = 20;
  /// Best fit: above zero, the text shrinks as far as this to stay in its rectangle.
  float minFontSize = 0;
  Align align = Align::Center;
  bool bold = true;
  bool wrap = false;
  /// Drops the lines that don't fit.
  bool truncate = false;
  float lineSpacing = 1;
  /// The outline's width; zero for none.
  float outline = 0;
  Color outlineColor = Rgb(0x14213d);
  /// The shadow's offset; zero for none.
  Vec2 shadow{0};
  Color shadowColor = Rgb(0x14213d);

  /// For an input field: a caret before this character, and a highlight behind them all.
  std::optional<std::size_t> caret;
  bool selected = false;

  void Describe(Fields& fields) override;

  Font& FontInUse() const;
  /// Worked out again only after a change.
  const TextLayout& Layout();

  Area NaturalArea() override;
  void Paint(Brush& brush) override;

 private:
  /// How glyphs are put on the screen's pixels.
  struct Rendering {
    int pixelSize;
    bool snapped;
  };

  Rendering ChooseRendering(const Brush& brush);
  void PaintGlyphs(Brush& brush, Rendering rendering, Vec2 offset, float spread, Color glyphColor) const;
  void PaintCaret(Brush& brush);

  std::optional<GlyphSwap> glyphSwap_;
  Area box_;
  TextLayout layout_;
  std::string laidOutText_;
  Font* laidOutFont_ = nullptr;
  std::optional<TextFormat> laidOutFormat_;
  std::optional<Affine> lastToPixels_;
};

}  // namespace Marbeck::Platform

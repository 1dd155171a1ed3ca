/*
 * Checks how text is broken into lines, sized, aligned and turned into glyphs, without a canvas or
 * renderer. Lines rebuilds the visible lines from the positions of the placed characters, and
 * Width measures a text at the default size so that boxes can be made just wide enough. The UTF-8
 * conversions that carry text into and out of the layout are tested at the end.
 */
#include <gmock/gmock.h>

#include <map>

#include "platform/text/utf8.h"
#include "platform/ui/text/glyph_atlas.h"
#include "platform/ui/text/text_layout.h"

namespace Marbeck::Platform {
namespace {

using testing::ElementsAre;

class Typesetting : public testing::Test {
 protected:
  std::vector<std::string> Lines(std::string_view text, const TextFormat& format) {
    // A map sorts its keys upwards while y falls from line to line, so the negated baseline lists
    // the top line first.
    std::map<float, std::u32string> byBaseline;
    for (const auto& placed : LayOutText(DecodeUtf8(text), format, font).characters) {
      byBaseline[-placed.pen.y] += placed.character;
    }
    std::vector<std::string> lines;
    for (const auto& [baseline, line] : byBaseline) lines.push_back(EncodeUtf8(line));
    return lines;
  }
  float Width(std::u32string_view text) { return LayOutText(text, {}, font).size.x; }

  Font font;
};

TEST_F(Typesetting, WrapsAtSpacesThenInsideWordsAndTruncatesWholeLines) {
  // The extra unit keeps rounding from breaking a line that is meant to fit.
  TextFormat format{.box = {Width(U"win the") + 1, 0}, .wrap = true};
  // Both spaces at the break disappear instead of starting the next line.
  EXPECT_THAT(Lines("win the  race\nnow", format), ElementsAre("win the", "race", "now"));
  EXPECT_THAT(Lines("winthewin", format), ElementsAre("winthe", "win"));
  format.box.y = 50;
  format.truncate = true;
  // A height of 50 has room for two lines, so the third is dropped whole.
  EXPECT_THAT(Lines("win the race\nnow", format), ElementsAre("win the", "race"));
  // Even a box too small for anything keeps one character, so the layout must make progress on
  // each line.
  format.box = {1, 1};
  EXPECT_THAT(Lines("win", format), ElementsAre("w"));
}

TEST_F(Typesetting, BestFitTakesTheLargestSizeThatSplitsNoWord) {
  TextFormat format{.box = {Width(U"Diamonds") + 1, 200}, .fontSize = 34, .minFontSize = 8, .wrap = true};
  // At 34 the word would be wider than the box, and 20 is the largest size that keeps it in one
  // piece. "60" alone has no such limit.
  EXPECT_EQ(LayOutText(U"60 Diamonds", format, font).fontSize, 20);
  EXPECT_EQ(LayOutText(U"60", format, font).fontSize, 34);
  // The minimum wins over keeping the word whole.
  format.minFontSize = 25;
  EXPECT_EQ(LayOutText(U"60 Diamonds", format, font).fontSize, 25);
}

TEST_F(Typesetting, AlignsInItsBox) {
  const auto left = LayOutText(U"GO", {.box = {200, 100}, .alignment = {0, 1}}, font).characters;
  const auto right = LayOutText(U"GO", {.box = {200, 100}, .alignment = {1, 0}}, font).characters;
  EXPECT_FLOAT_EQ(left.front().pen.x, 0);
  EXPECT_FLOAT_EQ(right.back().pen.x + right.back().advance, 200);
  // Top and bottom alignment differ by the box height of 100 less one line of 20.
  EXPECT_FLOAT_EQ(left.front().pen.y - right.front().pen.y, 80);
}

TEST_F(Typesetting, FallsBackForCharactersThatTheFaceLacks) {
  for (const char32_t character : std::u32string_view(U"：，！、￥•")) {
    EXPECT_TRUE(font.Has(character)) << static_cast<int>(character);
    EXPECT_FALSE(font.Rasterize(character, {.pixelSize = 20}).coverage.empty());
  }
}

TEST_F(Typesetting, FullAtlasSaysSoAndStartsAgain) {
  GlyphAtlas atlas;
  const AtlasRegion plain = atlas.Glyph(font, U'A', {40, 0});
  // An outline of 3 widens the glyph on both sides, hence 6.
  EXPECT_NEAR(atlas.Glyph(font, U'A', {40, 3}).size.x, plain.size.x + 6, 1);
  // The same request finds the glyph already stored, at the same place.
  EXPECT_EQ(atlas.Glyph(font, U'A', {40, 0}).corner, plain.corner);
  // 150 large sizes are distinct glyphs, more than the atlas can hold. Clear has to make it usable
  // again.
  for (int size = 100; size < 250; ++size) atlas.Glyph(font, U'W', {size, 0});
  EXPECT_TRUE(atlas.Overflowed());
  atlas.Clear();
  EXPECT_GT(atlas.Glyph(font, U'W', {249, 0}).size.x, 0);
}

TEST(Utf8, RoundTripsAndReplacesMalformedBytes) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé￥😀")), "aé￥😀");
  // A stray continuation byte and a sequence cut off after two bytes become one replacement mark
  // each.
  EXPECT_EQ(DecodeUtf8("\x80z\xe2\x82"), U"\ufffdz\ufffd");
  EXPECT_EQ(DecodeUtf8("\xc0\xaf\xed\xa0\x80"), U"\ufffd\ufffd") << "an overlong form and a surrogate";
}

}  // namespace
}  // namespace Marbeck::Platform

/*
 * Checks how lists and vectors are read from separated text and written back. Most cases sit in
 * tables whose last column counts the bad pieces, and the loops compare that number with the
 * errors logged, so a conversion must give the right values and also report the right number of
 * times. TakeErrors empties the log, which keeps each row's count apart from the next.
 */
#include "data/tools/convert_tool.h"

#include "tests/support/runtime_test.h"

namespace Marbeck {
namespace {

using ConvertTools = RuntimeTest;

TEST_F(ConvertTools, ListsKeepEveryPieceReadABadNumberAsZeroAndVectorsMayBeBracketed) {
  // Empty text is an empty list, but an empty piece between or after separators counts as a bad
  // zero: "1|2|" gives 1, 2, 0. For int, "1.5" is bad as a whole and isn't cut to 1.
  const struct {
    std::string_view text;
    std::vector<int> values;
    std::size_t badPieces;
  } cases[] = {
      {"", {}, 0},
      {"7", {7}, 0},
      {"3|0|2", {3, 0, 2}, 0},
      {" -3 |+4\t", {-3, 4}, 0},
      {"1|2|", {1, 2, 0}, 1},
      {"1||2", {1, 0, 2}, 1},
      {"1|x|3", {1, 0, 3}, 1},
      {"1.5|2", {0, 2}, 1},
  };
  for (const auto& [text, values, badPieces] : cases) {
    EXPECT_EQ(ConvertTool::StringToAnyTypeArray<int>(text, '|'), values) << text;
    EXPECT_EQ(ConvertTool::StringToAnyTypeList<int>(text, '|'), values) << text;
    // The array and the list version each log a bad piece, hence the factor of two. The Try
    // version below must log nothing, or the next row's count would be off.
    EXPECT_EQ(TakeErrors().size(), 2 * badPieces) << text;
    EXPECT_EQ(ConvertTool::TryStringToAnyTypeArray<int>(text, '|').has_value(), badPieces == 0) << text;
  }

  using Texts = std::vector<std::string>;
  EXPECT_EQ(ConvertTool::StringToAnyTypeArray<std::string>("a^^b^", '^'), Texts({"a", "", "b", ""}));
  EXPECT_EQ(ConvertTool::StringToAnyTypeArray<float>("1.5*-0.25", '*'), std::vector<float>({1.5f, -0.25f}));
  EXPECT_EQ(ConvertTool::StringToAnyTypeArray<float>("1,5", '*'), std::vector<float>({0}));
  EXPECT_EQ(TakeErrors().size(), 1u) << "a comma is no decimal point";

  EXPECT_EQ(ConvertTool::AnyTypeArrayToString(std::vector<int>{3, 0, 2}, "|"), "3|0|2");
  EXPECT_EQ(ConvertTool::AnyTypeListToString(std::vector<int>{}, "|"), "");
  // Floats are written with just enough digits to read the same value back, and without an
  // exponent for 1234567.
  EXPECT_EQ(ConvertTool::AnyTypeArrayToString(std::vector<float>{0.1f, 1.0f / 3, -2, 1234567}, ","),
            "0.1,0.3333333,-2,1234567");
  EXPECT_EQ(ConvertTool::AnyTypeArrayToString(Texts{"a", "", "b"}, "^"), "a^^b");
  EXPECT_EQ(ConvertTool::AnyTypeArrayAddItem<int>({}, 5), std::vector<int>({5}));
  EXPECT_EQ(ConvertTool::AnyTypeArrayAddItem<int>({3, 0}, 2), std::vector<int>({3, 0, 2}));

  // A fourth number is ignored, and a missing one reads as zero with one error. When brackets
  // aren't announced, "(1" and "3)" are both bad, which gives {0, 2, 0}.
  const struct {
    std::string_view text;
    char separator;
    bool haveBrackets;
    Vec3 vector;
    std::size_t badPieces;
  } vectors[] = {
      {"(1,2,3)", ',', true, {1, 2, 3}, 0},
      {"1*2*3", '*', false, {1, 2, 3}, 0},
      {"[1.5,-2,0.25,9]", ',', true, {1.5f, -2, 0.25f}, 0},
      {"1*2", '*', false, {1, 2, 0}, 1},
      {"(1,2,3)", ',', false, {0, 2, 0}, 2},
  };
  for (const auto& [text, separator, haveBrackets, vector, badPieces] : vectors) {
    EXPECT_EQ(ConvertTool::StringToVector3(text, separator, haveBrackets), vector) << text;
    EXPECT_EQ(TakeErrors().size(), badPieces) << text;
  }
}

}  // namespace
}  // namespace Marbeck

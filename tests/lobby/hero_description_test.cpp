/*
 * Checks how a hero's description is cleaned up and broken into at most two lines.
 */
#include "lobby/home/hero_description.h"

#include <gtest/gtest.h>

namespace Marbeck::ScriptsUI {
namespace {

TEST(HeroDescription, TakesTwoLinesAtMost) {
  // A line break already present is kept and no other is added; otherwise the first sentence end
  // decides. Failing that, up to 24 characters stay on one line, and longer text breaks at the
  // space nearest its middle: of 25 characters with spaces at 11 and 19, at 11.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {" Fast\\nand bold. Very\r ", "Fast\nand bold. Very"},
      {"Fast.  Bold. Rich", "Fast.\nBold. Rich"},
      {". Fast", ". Fast"},
      {"Twenty-four letters here", "Twenty-four letters here"},
      {"Twenty-five letters there", "Twenty-five\nletters there"},
      {"aaaaaaaaaaaaa bbb cccccccccccc", "aaaaaaaaaaaaa\nbbb cccccccccccc"},
      {"aaaaaaaaaaaa bbbb cccccccccccc", "aaaaaaaaaaaa bbbb\ncccccccccccc"},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaa bb", "aaaaaaaaaaaaaaaaaaaaaaaaaaa\nbb"},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(FormatHeroDescriptionText(text), expected);
}

}  // namespace
}  // namespace Marbeck::ScriptsUI

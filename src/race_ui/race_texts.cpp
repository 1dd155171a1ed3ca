/*
 * Turns race times and placings into text. Both time formats go through one split, so they clamp
 * and truncate alike.
 */
#include "race_ui/race_texts.h"

#include <fmt/core.h>

#include <algorithm>

namespace Marbeck::ScriptsUI {
namespace {

struct SplitTime {
  int seconds;
  int hundredths;
};

// Truncates instead of rounding, so the hundredths stay within 0 to 99: 9.999 gives 9 and 99, not
// 10.
SplitTime Split(float sec) {
  sec = std::max(sec, 0.0f);
  const int seconds = static_cast<int>(sec);
  return {seconds, static_cast<int>((sec - static_cast<float>(seconds)) * 100)};
}

}  // namespace

std::string SecondsToTimeStr(float sec) {
  const auto [seconds, hundredths] = Split(sec);
  return fmt::format("{}:{:02}:{:02}", seconds / 60, seconds % 60, hundredths);
}

std::string SecondsAndHundredths(float sec) {
  const auto [seconds, hundredths] = Split(sec);
  return fmt::format("{}:{:02}", seconds, hundredths);
}

std::string_view RankSuffix(int place) {
  if (place == 1) return "st";
  if (place == 2) return "nd";
  return place == 3 ? "rd" : "th";
}

}  // namespace Marbeck::ScriptsUI

/*
 * Turns text into numbers and truth values and back. The integer and float parsers share one
 * routine, which trims, converts and insists that the whole text was used, so that "12px" gives
 * nothing rather than 12.
 */
#include "platform/text/numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/text/strings.h"

namespace Marbeck::Platform {
namespace {

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and is
  // refused instead of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  if (error != std::errc{} || end != last) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
  return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
  return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
  const auto value = ParseNumber<float>(text);
  // from_chars also accepts words such as "inf" and "nan", which are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word == "true") return true;
  if (word == "false") return false;
  return std::nullopt;
}

std::string FormatFloat(float value) {
  return fmt::format("{:.7g}", value);
}

std::string FormatGrouped(std::int64_t value) {
  std::string text = std::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  // Commas go in from the right, so the positions still to come don't shift. "-120000" gets one at
  // 4, and the next position, 1, is where the digits begin.
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
  return text;
}

std::string FormatBool(bool value) {
  return value ? "True" : "False";
}

int SaturateToInt(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  // Clamped while still 64 bits wide, because narrowing first would already have lost the high
  // bits.
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace Marbeck::Platform

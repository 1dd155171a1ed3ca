/*
 * Stores an amount as a 128-bit count of units of 10^-18, so decimal fractions are exact. The
 * Parse for other languages rewrites its text with a point and commas and hands it to the plain
 * Parse, which does the checking. Output and multiplication use integer arithmetic throughout.
 */
#include "platform/text/decimal.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace Marbeck::Platform {
namespace {

// PowerOfTen works in 64 bits, which hold 10^18 but not 10^19, so this can't grow without a wider
// type.
constexpr int kDecimals = 18;

constexpr std::int64_t PowerOfTen(int exponent) {
  return exponent == 0 ? 1 : 10 * PowerOfTen(exponent - 1);
}

constexpr std::int64_t kUnitsPerWhole = PowerOfTen(kDecimals);

bool IsSign(char c) {
  return c == '+' || c == '-';
}

bool AllDigits(std::string_view text) {
  return text.find_first_not_of("0123456789") == text.npos;
}

/// Removes a leading or a trailing sign and gives it as 1 or -1.
int TakeSign(std::string_view& text) {
  if (text.empty()) return 1;
  const bool leads = IsSign(text.front());
  const char sign = leads ? text.front() : text.back();
  // A lone sign leaves an empty text, which Parse then refuses for having no digits.
  if (IsSign(sign)) text = text.substr(leads ? 1 : 0, text.size() - 1);
  return sign == '-' ? -1 : 1;
}

}  // namespace

Decimal::Decimal(int whole) : units_(Units{whole} * kUnitsPerWhole) {}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
  text = Trim(text);
  const int sign = TakeSign(text);
  const auto parts = Split(text, '.');
  if (parts.size() > 2 || text.starts_with(',')) return std::nullopt;

  // Commas are dropped wherever they stand in the whole part, so "1,2,3" reads as 123; one after
  // the point fails the digit check.
  const std::string wholeDigits = ReplaceAll(parts[0], ",", "");
  std::string fractionDigits(parts.size() == 2 ? parts[1] : "");
  if (wholeDigits.empty() && fractionDigits.empty()) return std::nullopt;
  if (!AllDigits(wholeDigits) || !AllDigits(fractionDigits)) return std::nullopt;

  // The added zero lets ".5" through, whose whole part is empty.
  const auto whole = ParseInt64("0" + wholeDigits);
  // Below 10^18, the whole part times 10^18 stays under 10^36 and fits 128 bits.
  if (!whole || *whole >= kUnitsPerWhole) return std::nullopt;
  // Pads "5" to 18 digits, which makes 5 tenths, and cuts further digits off without rounding.
  // Eighteen digits fit 64 bits, so the parse below has a value.
  fractionDigits.resize(kDecimals, '0');
  Decimal result;
  result.units_ = sign * (Units{*whole} * kUnitsPerWhole + *ParseInt64(fractionDigits));
  return result;
}

std::optional<Decimal> Decimal::Parse(std::string_view text, std::string_view decimalSeparator,
                                      std::string_view groupSeparator) {
  std::string invariant;
  while (!text.empty()) {
    // Removes the separator when the text starts with it. An empty separator never matches, which
    // would otherwise loop forever.
    const auto take = [&text](std::string_view separator) {
      const bool isThere = !separator.empty() && text.starts_with(separator);
      if (isThere) text.remove_prefix(separator.size());
      return isThere;
    };
    // With a comma for the point and a point between thousands, "1.234,5" becomes "1,234.5".
    if (take(decimalSeparator)) {
      invariant += '.';
    } else if (take(groupSeparator)) {
      invariant += ',';
    } else if (text.front() == '.' || text.front() == ',') {
      return std::nullopt;  // a sign that this language doesn't use in numbers
    } else {
      invariant += text.front();
      text.remove_prefix(1);
    }
  }
  return Parse(invariant);
}

std::string Decimal::ToString(int maxDecimals) const {
  const int decimals = std::clamp(maxDecimals, 0, kDecimals);
  const Units step = PowerOfTen(kDecimals - decimals);
  // Rounds on the absolute value: for 3.456 and 2 decimals a step is 10^16 units, which gives 346
  // steps, split below into 3 and 46.
  const Units steps = ((units_ < 0 ? -units_ : units_) + step / 2) / step;
  const auto whole = static_cast<std::int64_t>(steps / PowerOfTen(decimals));
  const auto fraction = static_cast<std::int64_t>(steps % PowerOfTen(decimals));

  // The minus sign needs something left after rounding: -0.001 at 2 decimals gives "0".
  std::string text = fmt::format("{}{}", units_ < 0 && steps > 0 ? "-" : "", whole);
  if (fraction == 0) return text;
  text += fmt::format(".{:0{}}", fraction, decimals);
  // The fraction isn't zero here, so the cut stops at one of its digits and never reaches the
  // point.
  return text.erase(text.find_last_not_of('0') + 1);
}

// 2.5 times 3 is 6 from the whole part plus 1 from the cut 1.5, so 7. Both parts have the same
// sign, so cutting the second equals cutting the sum.
int Decimal::TimesTruncated(int factor) const {
  using Limits = std::numeric_limits<int>;
  // In two parts, because the whole product would not fit even 128 bits.
  const Units product = units_ / kUnitsPerWhole * factor + units_ % kUnitsPerWhole * factor / kUnitsPerWhole;
  return static_cast<int>(std::clamp<Units>(product, Limits::min(), Limits::max()));
}

}  // namespace Marbeck::Platform

#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/fwd.h"

namespace Marbeck::Platform {

/// An exact decimal number for amounts of money, with up to 18 digits on either side of the point.
class Decimal {
 public:
  Decimal() = default;
  explicit Decimal(int whole);

  /// Allows surrounding white space, a leading or trailing sign, a point, and commas between the thousands.
  static std::optional<Decimal> Parse(std::string_view text);
  /// The same in a language that writes `decimalSeparator` for the point and `groupSeparator` between the thousands.
  static std::optional<Decimal> Parse(std::string_view text, std::string_view decimalSeparator,
                                      std::string_view groupSeparator);

  /// Rounded half away from zero to at most `maxDecimals`, without trailing zeros: 3.456 gives "3.46", 2 gives "2".
  std::string ToString(int maxDecimals) const;

  /// This number times `factor`, cut toward zero and capped to the 32-bit range.
  int TimesTruncated(int factor) const;

  auto operator<=>(const Decimal&) const = default;

 private:
  __extension__ using Units = __int128;

  Units units_ = 0;
};

}  // namespace Marbeck::Platform

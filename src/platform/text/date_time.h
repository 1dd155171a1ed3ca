#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/fwd.h"

namespace Marbeck::Platform {

/// A date and time as the device's clock shows it, in ticks of 100 ns since 1 January of the year 1.
class DateTime {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;

  DateTime() = default;
  /// Ticks outside the years 1 to 9999 are moved to the nearer end.
  explicit DateTime(std::int64_t ticks);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  /// The runtime's wall clock in the local time zone.
  static DateTime Now();
  static DateTime FromUnixSeconds(std::int64_t seconds);

  /// Reads year-month-day or month/day/year, optionally followed by a time and "AM" or "PM".
  static std::optional<DateTime> Parse(std::string_view text);

  std::int64_t Ticks() const { return ticks_; }
  std::int64_t ToUnixSeconds() const;
  int Year() const;
  int Month() const;
  int Day() const;

  /// The midnight that began this day.
  DateTime Date() const;
  DateTime AddSeconds(std::int64_t seconds) const;
  double DaysSince(DateTime earlier) const;

  /// Replaces yyyy, MM, dd, HH, mm and ss in the pattern; the default is the form in which dates are stored.
  std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

  auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace Marbeck::Platform

/*
 * Keeps a local clock time as a single tick count and derives the calendar fields from it on
 * demand with chrono. Tick counts made from numbers pass through the clamping constructor, so they
 * stay within the years 1 to 9999. The C library's time zone rules are used only on the way from
 * and to Unix seconds. Parse splits its text into a day, a time and a half of the day, and checks
 * each before combining them.
 */
#include "platform/text/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/core/time.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace Marbeck::Platform {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;
constexpr std::int64_t kSecondsPerDay = DateTime::kTicksPerDay / DateTime::kTicksPerSecond;
// The length of the years 1 to 9999: 3,652,059 days, or 315,537,897,600 seconds.
constexpr std::int64_t kAllSeconds =
    (chrono::sys_days{chrono::year{kLastYear + 1} / 1 / 1} - kFirstDay).count() * kSecondsPerDay;
// An empty sys_days is 1 January 1970, which lies 719,162 days after the first day.
constexpr std::int64_t kUnixEpochTicks = (chrono::sys_days{} - kFirstDay).count() * DateTime::kTicksPerDay;

chrono::year_month_day CalendarDay(std::int64_t ticks) {
  return kFirstDay + chrono::days{ticks / DateTime::kTicksPerDay};
}

chrono::hh_mm_ss<chrono::seconds> TimeOfDay(std::int64_t ticks) {
  return chrono::hh_mm_ss{chrono::seconds{ticks % DateTime::kTicksPerDay / DateTime::kTicksPerSecond}};
}

std::int64_t TicksOf(std::int64_t seconds) {
  // Clamped before the multiplication: the product stays near 3.2e18, so even added to another
  // valid tick count it fits 64 bits.
  return std::clamp(seconds, -kAllSeconds, kAllSeconds) * DateTime::kTicksPerSecond;
}

/// Three numbers from 0 to 9999, of which the last may be left out when `lastIsOptional`.
std::optional<std::array<int, 3>> ParseTriple(std::string_view text, char separator, bool lastIsOptional) {
  auto pieces = Split(text, separator);
  // "7:30" is read as 7, 30 and 0.
  if (lastIsOptional && pieces.size() == 2) pieces.push_back("0");
  std::array<int, 3> numbers{};
  if (pieces.size() != numbers.size()) return std::nullopt;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // A piece that is no number becomes -1 and fails the same check as a negative one.
    numbers[i] = ParseInt(pieces[i]).value_or(-1);
    if (numbers[i] < 0 || numbers[i] > kLastYear) return std::nullopt;
  }
  return numbers;
}

std::optional<DateTime> ParseDay(std::string_view text) {
  constexpr int kLongestMonth = 31;
  auto numbers = ParseTriple(ReplaceAll(text, "/", "-"), '-', false);
  if (!numbers) return std::nullopt;
  // The first separator tells the order: it is at index 4 in "2024-03-05" but at 1 in "3/5/2024".
  const bool yearIsFirst = text.find_first_of("/-") == 4;
  // Brings the year to the front: 3, 5, 2024 becomes 2024, 3, 5.
  if (!yearIsFirst) std::ranges::rotate(*numbers, numbers->end() - 1);

  const auto [year, month, day] = *numbers;
  // Month and day are limited first because chrono stores each in a byte, where a larger number
  // would not survive. ok() then catches days such as 30 February.
  if (year < 1 || month > 12 || day > kLongestMonth || !(chrono::year{year} / month / day).ok()) return std::nullopt;
  return DateTime(year, month, day);
}

std::optional<int> ParseSecondOfDay(std::string_view text, std::string_view halfOfDay) {
  const auto numbers = ParseTriple(text, ':', true);
  if (!numbers) return std::nullopt;
  auto [hour, minute, second] = *numbers;
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  if (!halfOfDay.empty()) {
    if (halfOfDay != "AM" && halfOfDay != "PM") return std::nullopt;
    // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
    hour = hour % 12 + (halfOfDay == "PM" ? 12 : 0);
  }
  return (hour * 60 + minute) * 60 + second;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks) : ticks_(std::clamp<std::int64_t>(ticks, 0, TicksOf(kAllSeconds) - 1)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime((chrono::sys_days{chrono::year{year} / month / day} - kFirstDay).count() * kTicksPerDay +
               TicksOf((hour * 60 + minute) * 60 + second)) {}

DateTime DateTime::Now() {
  double seconds = 0;
  const double fraction = std::modf(Time::Wall(), &seconds);
  // The part below a second is added as ticks: 0.25 gives 2,500,000.
  return DateTime(FromUnixSeconds(std::llround(seconds)).ticks_ +
                  static_cast<std::int64_t>(fraction * kTicksPerSecond));
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  const std::time_t time = std::clamp(seconds, -kAllSeconds, kAllSeconds);
  std::tm local{};
  localtime_r(&time, &local);
  // tm_gmtoff is the offset from UTC in force at that moment, daylight saving included; two hours
  // east adds 7200 seconds.
  return DateTime(kUnixEpochTicks + TicksOf(time + local.tm_gmtoff));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // The next line takes the first word unchecked, so Split has to give at least one piece even for
  // an empty text.
  const auto words = Split(Trim(text), ' ');
  const auto day = ParseDay(words[0]);
  if (!day || words.size() > 3) return std::nullopt;
  if (words.size() == 1) return day;
  const auto second = ParseSecondOfDay(words[1], words.size() == 3 ? words[2] : "");
  if (!second) return std::nullopt;
  return day->AddSeconds(*second);
}

std::int64_t DateTime::ToUnixSeconds() const {
  const std::int64_t sinceEpoch = ticks_ - kUnixEpochTicks;
  // The remainder of a negative number is negative in C++, so it is lifted into 0 to 9,999,999: -3
  // ticks give 9,999,997, and the whole second below is -1.
  const std::int64_t fraction = (sinceEpoch % kTicksPerSecond + kTicksPerSecond) % kTicksPerSecond;
  const std::time_t asIfUtc = (sinceEpoch - fraction) / kTicksPerSecond;
  std::tm local{};
  // Only splits the local time into its fields; no zone is applied until mktime reads them as
  // local.
  gmtime_r(&asIfUtc, &local);
  // Lets mktime find out whether daylight saving applies on that date.
  local.tm_isdst = -1;
  // This is the second at or below the moment. Half a second before the epoch it is -1 with a
  // fraction left, which the return turns into 0.
  const std::int64_t seconds = std::mktime(&local);
  // Truncates the result, not the local time, whose sign may differ from it near the epoch.
  return seconds < 0 && fraction > 0 ? seconds + 1 : seconds;
}

int DateTime::Year() const {
  return static_cast<int>(CalendarDay(ticks_).year());
}

int DateTime::Month() const {
  return static_cast<int>(unsigned{CalendarDay(ticks_).month()});
}

int DateTime::Day() const {
  return static_cast<int>(unsigned{CalendarDay(ticks_).day()});
}

DateTime DateTime::Date() const {
  return DateTime(ticks_ - ticks_ % kTicksPerDay);
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
  return DateTime(ticks_ + TicksOf(seconds));
}

double DateTime::DaysSince(DateTime earlier) const {
  // Twelve hours give 0.5; the result is negative when `earlier` is in fact later.
  return static_cast<double>(ticks_ - earlier.ticks_) / kTicksPerDay;
}

std::string DateTime::ToString(std::string_view pattern) const {
  const auto time = TimeOfDay(ticks_);
  const std::pair<std::string_view, std::int64_t> fields[] = {
      {"yyyy", Year()},
      {"MM", Month()},
      {"dd", Day()},
      {"HH", time.hours().count()},
      {"mm", time.minutes().count()},
      {"ss", time.seconds().count()},
  };
  std::string text(pattern);
  // The code's length is the width, so March gives "03" for MM. Replacements are digits and can't
  // be taken for a later code, but a code inside other words of the pattern is replaced too.
  for (const auto& [code, value] : fields) text = ReplaceAll(text, code, fmt::format("{:0{}}", value, code.size()));
  return text;
}

}  // namespace Marbeck::Platform

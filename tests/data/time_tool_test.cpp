/*
 * Checks that Unix seconds and local dates convert into each other through the time zone of the
 * process, and that malformed text gives no date. Each case sets its own zone for as long as it
 * runs.
 */
#include "data/tools/time_tool.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Marbeck {
namespace {

/// Puts the process in a time zone for as long as it lives.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    // The value is copied, because a later setenv may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv("TZ")) old_ = old;
    Use(zone);
  }
  TimeZone(const TimeZone&) = delete;
  // An empty old_ means that TZ was not set, so it is removed again and not set to empty text.
  ~TimeZone() { Use(old_ ? old_->c_str() : nullptr); }

 private:
  static void Use(const char* zone) {
    if (zone) {
      setenv("TZ", zone, 1);
    } else {
      unsetenv("TZ");
    }
    // Makes the C library take up the changed variable.
    tzset();
  }

  std::optional<std::string> old_;
};

TEST(TimeTools, UnixSecondsAreTheLocalDateAndTimeOfTheDevicesZone) {
  // POSIX zones count westward, so "CST-8" is eight hours ahead of UTC: 1709247600 is 23:00 on 29
  // February there and 07:00 on 1 March here.
  const struct {
    const char* zone;
    std::int64_t seconds;
    std::string_view local;
  } cases[] = {
      {"UTC0", 0, "1970-01-01 00:00:00"},
      {"EST5", 0, "1969-12-31 19:00:00"},
      {"CST-8", 1'709'247'600, "2024-03-01 07:00:00"},
      {"EST5", 1'709'254'800, "2024-02-29 20:00:00"},
      {"<+0530>-5:30", 1'704'054'600, "2024-01-01 02:00:00"},
  };
  for (const auto& [zone, seconds, local] : cases) {
    const TimeZone inZone(zone);
    const auto time = TimeTool::TimestampToDateTime(std::to_string(seconds));
    ASSERT_TRUE(time) << seconds;
    EXPECT_EQ(time->ToString(), local) << zone;
    EXPECT_EQ(TimeTool::DateTimeToTimestamp(*time), seconds) << zone;
    const std::int64_t epoch = TimeTool::TimestampToDateTime("0")->Ticks();
    // Rounding down would turn the half second before the epoch into -1.
    for (const std::int64_t halfSecond : {-DateTime::kTicksPerSecond / 2, DateTime::kTicksPerSecond / 2}) {
      EXPECT_EQ(TimeTool::DateTimeToTimestamp(DateTime(epoch + halfSecond)), 0) << zone << ": toward zero";
    }
  }
  for (const char* text : {"", "12x", "1.5", "1e9"}) EXPECT_FALSE(TimeTool::TimestampToDateTime(text)) << text;
}

}  // namespace
}  // namespace Marbeck

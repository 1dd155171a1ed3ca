/*
 * Checks the conversions between text and values: plain numbers, the exact Decimal, JSON trees and
 * dates. Tables pair an input with what it must become, and the plain lists hold inputs that must
 * be refused. The LocalTime fixture changes state that the whole process shares, the TZ variable,
 * so it puts the earlier setting back when a test ends.
 */
#include <cstdlib>
#include <ctime>
#include <limits>

#include "platform/core/time.h"
#include "platform/text/date_time.h"
#include "platform/text/decimal.h"
#include "platform/text/json_tree.h"
#include "platform/text/numbers.h"
#include "tests/support/runtime_test.h"

namespace Marbeck {
namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();

TEST(Numbers, ParseOnlyWholeTextsThatFit) {
  EXPECT_EQ(ParseInt(" +12\r\n"), 12);
  EXPECT_EQ(ParseFloat(" -1.5e1"), -15);
  EXPECT_EQ(ParseBool(" tRUE "), true);
  // 2147483648 is one past the largest int and must fail instead of wrapping. "1.0", "1 2" and
  // "0x10" begin with a valid number, so a parser that stops at the first odd character would
  // wrongly accept them.
  for (const char* text : {"", "+", "+-1", "1.0", "1 2", "0x10", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"", "1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
  EXPECT_FALSE(ParseBool("1"));
}

TEST(Numbers, FormatForPeople) {
  EXPECT_EQ(FormatFloat(600), "600");
  EXPECT_EQ(FormatFloat(5.99f), "5.99");
  EXPECT_EQ(FormatGrouped(1234567), "1,234,567");
  EXPECT_EQ(FormatGrouped(-120000), "-120,000");
}

TEST(Decimal, RoundsHalfAwayFromZero) {
  // As a double, 1.005 lies just below its decimal value and would round to 1.00, so 1.01 needs
  // exact decimal digits. A minus may trail the number, and -0.001 loses its sign when it rounds
  // to 0.
  const std::pair<const char*, const char*> cases[] = {
      {"1,000.50", "1000.5"}, {"2", "2"},          {" 12.345 ", "12.35"}, {"1.005", "1.01"}, {"9.999", "10"},
      {".05", "0.05"},        {"5.125-", "-5.13"}, {"-0.001", "0"},       {"+7.", "7"},
  };
  for (const auto& [text, rounded] : cases) EXPECT_EQ(Decimal::Parse(text).value().ToString(2), rounded) << text;
  for (const char* text : {"", ".", "-", "1.2.3", "1e3", "-1-", ",5", "1.2,3", "9999999999999999999"}) {
    EXPECT_FALSE(Decimal::Parse(text)) << text;
  }
}

TEST(Decimal, MultipliesAndComparesExactly) {
  // In binary floating point 0.29 * 100 is 28.999999999999996, which would truncate to 28.
  EXPECT_EQ(Decimal::Parse("0.29")->TimesTruncated(100), 29);
  EXPECT_EQ(Decimal::Parse("1.999")->TimesTruncated(100), 199);
  // The product is far beyond an int, so the result stops at the largest one.
  EXPECT_EQ(Decimal::Parse("999999999999999999.9")->TimesTruncated(kMaxInt), kMaxInt);
  EXPECT_EQ(Decimal::Parse("5.00"), Decimal(5));
  EXPECT_LT(Decimal::Parse("4.99999999999999999"), Decimal(5));
}

TEST(JsonTree, ReadsAndWritesTheSaveDialect) {
  // A number without a point is read as an int: 2147483648 does not fit and 1e3 is no plain
  // integer, so both become 0, while 1.5e3 is a float. 3000000000.0 keeps its ".0" when written,
  // since without it the text would read back as 0.
  const std::pair<const char*, const char*> cases[] = {
      {R"({ "b" : [true, null, {}], "a" : -7 })", R"({"b":[true,null,{}],"a":-7})"},
      {"[2147483647,2147483648,1e3,1.5e3]", "[2147483647,0,0,1500]"},
      {"[0.1,0.30000001192092896,0.0000001,3000000000.0]", "[0.1,0.3,0.0000001,3000000000.0]"},
      {"[-0.0,-0.00000000001,0.0]", "[0,-0.00000000001,0]"},
      {R"("\"\\\/\b\f\n\r\t|\q|\u0041 99999999999")", R"("\"\\/\b\f\n\r\t||A 99999999999")"},
      {"\"￥\x7f😀\"", R"("\uffe5\u007f\ud83d\ude00")"},
      {R"("\ud83d\ude00")", R"("\ud83d\ude00")"},
  };
  for (const auto& [text, written] : cases) EXPECT_EQ(JsonTree::Write(JsonTree::Read(text)), written);
  EXPECT_TRUE(JsonTree::Read("1.0").IsFloat());
  // Each malformed run gives one replacement mark: the stray byte, the three bytes of an encoded
  // surrogate, and the sequence cut off at the end.
  EXPECT_EQ(JsonTree::Write("a\xff\xed\xa0\x80z\xe2"), R"("a\ufffd\ufffdz\ufffd")");
}

TEST(JsonTree, MalformedTextIsNull) {
  // The last text is balanced but nested 100,000 deep. It must come back as null without
  // exhausting the stack.
  for (const std::string& text : {std::string(), std::string("{\"a\":}"), std::string("[1,2"), std::string("\"a\\"),
                                  std::string(100'000, '[') + std::string(100'000, ']')}) {
    EXPECT_TRUE(JsonTree::Read(text).IsNull()) << text.substr(0, 10);
  }
}

TEST(DateTime, ReadsItsOwnAndTheCommonForms) {
  const DateTime evening(2024, 2, 29, 23, 5, 9);
  EXPECT_EQ(evening.ToString("yyyyMMdd_HHmmss"), "20240229_230509");
  for (const std::string& text : {evening.ToString(), std::string("2/29/2024 11:05:09 PM")}) {
    EXPECT_EQ(DateTime::Parse(text), evening) << text;
  }
  EXPECT_EQ(DateTime::Parse("2024/2/29 12:00 AM"), evening.Date());
  // Month 257 would pass for January if it were squeezed into eight bits, so the range has to be
  // checked on the full number.
  for (const char* text : {"", "soon", "2023-02-29", "2024-257-01", "2024-01-01 24:00:00", "2024-01-01 1:00 XM"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(DateTime, CountsTicksFromTheYearOne) {
  // A tick is 100 nanoseconds: 719,162 days of 864,000,000,000 ticks lie between the first day of
  // year 1 and the Unix epoch.
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_DOUBLE_EQ(DateTime(2025, 1, 1, 6).DaysSince(DateTime(2024, 12, 31)), 1.25);
  EXPECT_EQ(DateTime(std::numeric_limits<std::int64_t>::max()).ToString(), "9999-12-31 23:59:59");
}

/// Runs in a zone that is two hours ahead of UTC in summer and one in winter.
class LocalTime : public RuntimeTest {
 protected:
  // The old value is copied before setenv replaces it, because the pointer from getenv may not
  // outlive that call. An empty optional records that TZ was not set, which differs from an empty
  // string.
  LocalTime() {
    if (const char* zone = std::getenv("TZ")) zone_ = zone;
    // POSIX counts offsets westwards, so -1 means one hour ahead of UTC.
    UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
  }
  ~LocalTime() override { UseZone(zone_); }

 private:
  static void UseZone(const std::optional<std::string>& zone) {
    zone ? setenv("TZ", zone->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

  std::optional<std::string> zone_;
};

TEST_F(LocalTime, FollowsTheWallClockAndTheZone) {
  EXPECT_EQ(DateTime::Now().ToString(), "2024-06-12 14:00:00");
  EXPECT_EQ(DateTime::Now().ToUnixSeconds(), kWallClockStart);
  // 200 whole days later the wall clock reads 13:00 instead of 14:00, because the offset has gone
  // from two hours to one.
  Time::MoveWallClock(200 * 86400);
  EXPECT_EQ(DateTime::Now().ToString(), "2024-12-29 13:00:00");
}

}  // namespace
}  // namespace Marbeck

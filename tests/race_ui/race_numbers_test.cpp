/*
 * Pins the rounding of race times and coin rewards.
 */
#include <gtest/gtest.h>

#include "race_ui/ending/race_rewards.h"
#include "race_ui/race_texts.h"

namespace Marbeck {
namespace {

TEST(RaceTexts, TimesArePaddedAndNeverNegative) {
  // Hundredths are cut off, not rounded: 59.999 stays 0:59:99 instead of becoming a minute.
  const std::pair<float, const char*> kTimes[] = {{75.5f, "1:15:50"},   {5.25f, "0:05:25"}, {0.0625f, "0:00:06"},
                                                  {59.999f, "0:59:99"}, {600, "10:00:00"},  {-0.02f, "0:00:00"}};
  for (const auto& [seconds, text] : kTimes) EXPECT_EQ(SecondsToTimeStr(seconds), text);
  EXPECT_EQ(SecondsAndHundredths(75.0625f), "75:06");
}

TEST(RaceRewards, HalfACoinRoundsToEven) {
  // 7.5 goes up to 8 but 4.5 down to 4; 457.6 is no tie and becomes 458.
  EXPECT_EQ(CreditedCoins(5, 1.5f), 8);
  EXPECT_EQ(CreditedCoins(3, 1.5f), 4);
  EXPECT_EQ(CreditedCoins(416, 1.1f), 458);
}

}  // namespace
}  // namespace Marbeck

/*
 * Tests the rules of daily activities: the sign-in streak, the wheel's motion, weighted draws and
 * the spacing of turns. The streak and the wheel are given their time directly by the test. The
 * draws and the cool-down run on RuntimeTest, with overridden assets, imported player data and a
 * wall clock that the test moves.
 */
#include <gmock/gmock.h>

#include <map>

#include "activities/draws/daily_cool_down.h"
#include "activities/egg/smash_egg_data.h"
#include "activities/sign_in/sign_in_streak.h"
#include "activities/wheel/turnplate_data.h"
#include "activities/wheel/wheel_spin.h"
#include "data/profile/player_data.h"
#include "platform/core/assets.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "tests/support/runtime_test.h"

namespace Marbeck {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::Lt;
using testing::Pair;

// The streak counts elapsed time, not calendar dates: 60 minutes before 00:30 is yesterday, yet
// still taken. Under 24 hours keeps the day, from 24 up to 48 hours moves to the next, and 48
// starts again at 1. Day 7 is followed by day 1; a stored 9 counts as 2 and gives 3.
TEST(SignInStreak, CountsPeriodsOf24Hours) {
  const DateTime now(2025, 1, 1, 0, 30);
  const struct {
    int lastDay, minutesAgo, day;
    bool isTaken;
  } cases[] = {{0, 60, 1, false},       {4, 60, 4, true},           {4, 24 * 60 - 1, 4, true}, {3, 24 * 60, 4, false},
               {7, 30 * 60, 1, false},  {5, 48 * 60 - 1, 6, false}, {5, 48 * 60, 1, false},    {2, -600, 2, true},
               {-3, 30 * 60, 1, false}, {9, 30 * 60, 3, false}};
  for (const auto& c : cases) {
    const auto streak = SignInStreak::At(now, c.lastDay, now.AddSeconds(-60 * c.minutesAgo).ToString());
    EXPECT_EQ(std::pair(streak.day, streak.isTaken), std::pair(c.day, c.isTaken)) << c.lastDay << ' ' << c.minutesAgo;
  }
  EXPECT_FALSE(SignInStreak::At(now, 4, "the other day").isTaken);
}

TEST(WheelSpin, EndsOnEverySectorAtAnyFrameTime) {
  for (const float frame : {1 / 240.0f, 1 / 30.0f, 0.1f, 1 / 3.0f}) {
    for (int pair = 0; pair < 64; ++pair) {
      const int start = pair / 8;
      const int sector = pair % 8;
      WheelSpin spin(45.0f * start);
      spin.AimAt(sector);
      float seconds = 0;
      // The bound of 9 seconds ends the loop for a wheel that does not stop; the check after it
      // then fails.
      for (; !spin.HasStopped() && seconds < 9; seconds += frame) {
        const float before = spin.Angle();
        spin.Advance(frame);
        ASSERT_THAT((spin.Angle() - before) / frame, AllOf(Gt(-0.1), Lt(766))) << "it jumps at " << seconds;
      }
      ASSERT_THAT(seconds, AllOf(Gt(6.9), Lt(8)));
      ASSERT_FLOAT_EQ(std::fmod(spin.Angle(), 360.0f), 45.0f * sector) << start << ' ' << frame;
    }
  }
}

TEST(WheelSpin, RunsOnUntilItIsAimed) {
  WheelSpin spin(0);
  spin.Advance(20);
  EXPECT_FALSE(spin.IsSlowingDown());
  const float before = spin.Angle();
  spin.AimAt(5);
  EXPECT_FLOAT_EQ(spin.Angle(), before);
  spin.Advance(5);
  EXPECT_FLOAT_EQ(std::fmod(spin.Angle(), 360.0f), 225);
}

using Draws = RuntimeTest;

auto About(int count) {
  // For 1000 expected out of 2000 draws the standard deviation is about 22, so a margin of 120
  // hardly ever fails by chance.
  return AllOf(Gt(count - 120), Lt(count + 120));
}

TEST_F(Draws, FollowTheWeights) {
  Assets::Override("Data/SmashEggData", R"({"AwardItem": [{"weight": 1}, {"weight": 100, "isTrueGift": true},
                                                          {"weight": 1}, {"weight": 2}]})");
  SmashEggData::Instance().Init();
  std::map<int, int> sectors;
  std::map<int, int> prizes;
  for (int i = 0; i < 2000; ++i) {
    // Among the first eight weights only two are not zero, 5 each, so each gets half the draws;
    // the ninth, 90, must be ignored.
    ++sectors[DrawSector({0, 0, 5, 0, 0, 0, 0, 5, 90}).value()];
    // The true gift is left out despite its weight of 100, and the others are numbered without it:
    // weights 1, 1 and 2 out of 4 give 500, 500 and 1000.
    ++prizes[SmashEggData::Instance().Draw().value()];
  }
  EXPECT_THAT(sectors, ElementsAre(Pair(2, About(1000)), Pair(7, About(1000))));
  EXPECT_THAT(prizes, ElementsAre(Pair(0, About(500)), Pair(1, About(500)), Pair(2, About(1000))));
  EXPECT_EQ(DrawSector({0, 0}), std::nullopt);
}

class CoolDown : public RuntimeTest {
 protected:
  CoolDown() {
    Time::MoveWallClock(static_cast<double>(DateTime(2024, 12, 31, 23, 0).ToUnixSeconds()) - Time::Wall());
    // All three turns are used, but on a date that cannot be read, which must not hold back
    // today's turns.
    PlayerData::Instance().ImportJson(R"({"LastSmashDate": "some day", "UseSmashTime": 3})");
    coolDown.SetUp({&PlayerData::GetLastSmashDate, &PlayerData::SetLastSmashDate, &PlayerData::GetLastSmashRecoverLT,
                    &PlayerData::SetLastSmashRecoverLT, &PlayerData::GetUseSmashTime, &PlayerData::SetUseSmashTime},
                   {.intervalSeconds = {0, 70}, .TotalTime = 3});
  }

  std::string Caption() const { return coolDown.Caption("ready", "used up"); }
  std::string CaptionAfterAbsence(double seconds) {
    Time::MoveWallClock(seconds);
    coolDown.InitTimeRecover();
    return Caption();
  }

  DailyCoolDown& coolDown = Scene::Create("Draw").Add<DailyCoolDown>();
};

TEST_F(CoolDown, SpacesTheTurnsAndRenewsThemAtMidnight) {
  EXPECT_EQ(Caption(), "ready");
  coolDown.UseTurn();
  EXPECT_EQ(Caption(), "1:10");
  // The seconds left are rounded up: 68.9 shows as 1:09 and, 68 seconds later, 0.9 shows as 0:01.
  RunSeconds(1.1);
  EXPECT_EQ(Caption(), "1:09");
  RunSeconds(68);
  EXPECT_EQ(Caption(), "0:01");
  RunSeconds(1);
  EXPECT_EQ(Caption(), "ready");

  coolDown.UseTurn();
  EXPECT_EQ(CaptionAfterAbsence(30), "0:40");
  EXPECT_EQ(CaptionAfterAbsence(40), "ready");
  coolDown.UseTurn();
  RunSeconds(80);
  EXPECT_EQ(Caption(), "used up");
  EXPECT_EQ(CaptionAfterAbsence(-86400), "used up") << "turning the clock back renews nothing";
  // Makes up for the day turned back and adds an hour, which takes the clock from shortly after
  // 23:00 past midnight.
  EXPECT_EQ(CaptionAfterAbsence(86400 + 3600), "ready");
  EXPECT_EQ(coolDown.TurnsLeft(), 3);
}

}  // namespace
}  // namespace Marbeck

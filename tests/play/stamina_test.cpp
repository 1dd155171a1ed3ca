/*
 * Tests recovery of the Strength item by the wall clock: one point per 300 seconds, stopping at
 * ten, whether the game runs, is suspended or is closed. Helpers restart the game with a shifted
 * clock or move the clock during a suspension, and the tests then read the count or wait for the
 * next point. The last test covers the lobby's currency pills.
 */
#include "platform/core/time.h"
#include "tests/play/play_test.h"

namespace Marbeck {
namespace {

constexpr double kStepSeconds = 300;

class Stamina : public PlayTest {
 protected:
  static int Left() { return Count(ItemType::Strength); }

  // The restarted game begins at the present wall time plus `seconds`, so the option is set before
  // Restart(); a negative value is a clock set back.
  void ComeBackAfter(double seconds) {
    options.runtime.wallClockStart = Time::Wall() + seconds;
    Restart();
    ReturnToLobby();
  }

  void SuspendFor(double seconds) {
    driver->SetSuspended(true);
    Time::MoveWallClock(seconds);
    driver->SetSuspended(false);
    Wait(0.1);
  }

  // If no point comes, the wait gives up after two steps and this returns about 600.
  double SecondsToNextPoint() {
    const double start = Time::Now();
    driver->WaitUntil([before = Left()] { return Left() != before; }, 2 * kStepSeconds);
    return Time::Now() - start;
  }
};

TEST_F(Stamina, TheFirstPointSpentStartsAFullCountdownThatSurvivesARestart) {
  EnterLobby();
  Wait(100);
  EXPECT_FALSE(Shows(":"));
  Player().ReduceItemNum(ItemType::Strength, 1);
  Wait(0.5);
  EXPECT_TRUE(Shows("4:59"));

  const double spent = Time::Wall();
  ComeBackAfter(200);
  SecondsToNextPoint();
  EXPECT_NEAR(Time::Wall() - spent, kStepSeconds, 3);
  EXPECT_EQ(Left(), 10);
  EXPECT_FALSE(Shows(":"));
}

TEST_F(Stamina, TimeAwayIsPaidOnceAndOnlyUpToTheLimit) {
  EnterLobby(R"({"Item":{"Strength":3}})");
  // 1300 s hold four whole steps, so 3 becomes 7, and the 100 s left over leave just under 200 to
  // the next point.
  ComeBackAfter(4 * kStepSeconds + 100);
  EXPECT_EQ(Left(), 7);
  ComeBackAfter(0);
  EXPECT_EQ(Left(), 7);
  EXPECT_LT(SecondsToNextPoint(), 200) << "the started step was lost";

  ComeBackAfter(2 * 3600);
  EXPECT_EQ(Left(), 10);
  Player().SetItemNum(ItemType::Strength, 25);
  ComeBackAfter(2 * 3600);
  EXPECT_EQ(Left(), 25);
}

TEST_F(Stamina, AClockSetBackNeitherPaysNorStallsRecovery) {
  EnterLobby(R"({"Item":{"Strength":3}})");
  ComeBackAfter(-86'400);
  EXPECT_EQ(Left(), 3);
  SuspendFor(-3600);
  EXPECT_NEAR(SecondsToNextPoint(), kStepSeconds, 2);
  EXPECT_EQ(Left(), 4);
}

TEST_F(Stamina, ResumingCatchesUpAlsoInARaceWhereTheBarIsHidden) {
  EnterLobby(R"({"Item":{"Strength":2},"CurrentChallengeLevel":6})");
  SuspendFor(2 * kStepSeconds);
  EXPECT_EQ(Left(), 4);
  StartRace(6);
  SuspendFor(3 * kStepSeconds);
  EXPECT_EQ(Left(), 7);
}

TEST_F(Stamina, ACloudCopyBringsItsOwnWaitingTime) {
  EnterLobby();
  // Ten minutes are two steps, so 9 would reach 11 but stops at 10.
  const auto tenMinutesAgo = Player().GetStrengthRecoverLT() - 6'000'000'000;
  Patch(fmt::format(R"({{"Item":{{"Strength":9}},"StrengthRecoverLT":"{}"}})", tenMinutesAgo));
  EXPECT_EQ(Left(), 10);
}

using CurrencyPills = PlayTest;

TEST_F(CurrencyPills, CountUpAndLeadToMore) {
  EnterLobby(R"({"Item":{"Coin":1000}})");
  Player().AddItemNum(ItemType::Coin, 7777);
  Wait(0.3);
  EXPECT_FALSE(Shows("1000") || Shows("8777"));
  Wait(1);
  EXPECT_TRUE(Shows("8777"));

  const std::pair<const char*, UISceneModuleType> doors[] = {
      {"RuntimeStrength", Strength}, {"RuntimeCoin", GiftPackage}, {"RuntimeJewel", Shop}};
  for (const auto& [pill, module] : doors) {
    Tap(pill);
    Until(module);
    ReturnToLobby();
  }
}

}  // namespace
}  // namespace Marbeck

#include "data/tables/level_data.h"
#include "tests/race/race_test.h"

namespace Marbeck {
namespace {

/// Races on the shipped levels.
class WholeRace : public RaceTest {
 protected:
  void Reseed(std::uint64_t seed) {
    options.seed = seed;
    CrashAndRestart();
  }

  /// Where every car was after every step.
  std::vector<float> Trace(std::uint64_t seed) {
    Reseed(seed);
    HeadlessRace race(20, 112);
    std::vector<float> trace;
    runtime->On(Phase::Physics).Connect(&Race(), [&] {
      for (const CarMove* car : Race().carMoveList) trace.insert(trace.end(), {car->moveLen, car->xOffset});
    });
    EXPECT_TRUE(race.RunToEnd(300));
    return trace;
  }

  int Wins(int level, int heroId, int runs, bool isAutopilotOn = true) {
    int wins = 0;
    for (int seed = 1; seed <= runs; ++seed) {
      Reseed(seed);
      HeadlessRace race(level, heroId);
      race.isAutopilotOn = isAutopilotOn;
      EXPECT_TRUE(race.RunToEnd(300));
      wins += Data().IsWin;
    }
    return wins;
  }
};

TEST_F(WholeRace, TheSameSeedGivesTheSameRaceStepForStep) {
  const std::vector<float> first = Trace(7);
  EXPECT_TRUE(Trace(7) == first);
  EXPECT_FALSE(Trace(8) == first);
}

TEST_F(WholeRace, TheFirstLevelIsEasyAndTheLateOnesNeedDriving) {
  EXPECT_GE(Wins(1, 101, 10), 9);
  for (int level = 36; level <= 40; ++level) EXPECT_EQ(Wins(level, 101, 1, false), 0) << "level " << level;
}

TEST_F(WholeRace, EveryLevelCanBeWonByAHeroWhoKeptUp) {
  for (int level = 1; level <= LevelData::Instance().GetDataRow(); ++level) {
    const int heroId = 102 + level / 2;
    EXPECT_TRUE(Wins(level, heroId, 1) > 0 || Wins(level, heroId, 5) >= 3) << "level " << level;
  }
}

TEST_F(WholeRace, AFirstEndlessRunTimesOutAfterSeveralLaps) {
  HeadlessRace race(HeadlessRace::kEndless, 101);
  ASSERT_TRUE(race.RunToEnd(900));
  EXPECT_GE(Player().circleCount, 3);
}

TEST_F(WholeRace, AnHourOfEndlessRacingKeepsTheObjectCountFlat) {
  HeadlessRace race(HeadlessRace::kEndless, 115);
  const auto raceFor = [&](float seconds) {
    for (const float end = Race().playerUseTime + seconds; Race().playerUseTime < end;) {
      if (race.RunToEnd(10)) Flow().Reborn();
    }
    return static_cast<double>(Scene::ObjectCount());
  };
  const double warmedUp = raceFor(1200);
  // The pools may still meet a new high-water mark, but nothing may grow with time.
  EXPECT_LT(raceFor(2400), warmedUp * 1.2);
  EXPECT_GT(Player().moveLen, 150'000);
}

}  // namespace
}  // namespace Marbeck

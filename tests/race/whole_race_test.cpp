#include "data/tables/level_data.h"
#include "platform/core/enum_names.h"
#include "tests/race/race_test.h"

namespace Marbeck {
namespace {

/// The first hero's model at each level, as a new player has it there. From level 5 on it is the hero column of
/// zephyrun-tune: what the coins picked up in the races before a level buy. The first four levels are the tutorial's,
/// which leads to no upgrade, so the campaign test races them with hero 101; from level 5 on the campaign, which also
/// earns the missions' and stars' rewards, is ahead of this table (hero 106 at level 5, 129 at level 40).
constexpr int kHeroAtLevel[] = {101, 101, 101, 101, 104, 105, 105, 106, 107, 107, 108, 108, 109, 109,
                                110, 110, 111, 111, 112, 112, 113, 113, 114, 114, 115, 116, 116, 117,
                                117, 118, 118, 119, 119, 120, 120, 121, 121, 122, 122, 123};
constexpr int kLevels = static_cast<int>(std::size(kHeroAtLevel));
constexpr int kMissionsPerLevel = 3;
// Enough seeds that a level won by luck fails, few enough that all levels race in seconds.
constexpr int kRunsPerLevel = 7;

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

  /// Races to the end; the missions as they stand then.
  std::vector<MissionResult> Play(int level, int heroId, std::uint64_t seed, bool isAutopilotOn = true) {
    Reseed(seed);
    HeadlessRace race(level, heroId);
    race.isAutopilotOn = isAutopilotOn;
    EXPECT_TRUE(race.RunToEnd(300));
    return race.JudgeMissions();
  }

  int Wins(int level, int heroId, int runs, bool isAutopilotOn = true) {
    int wins = 0;
    for (int seed = 1; seed <= runs; ++seed) {
      Play(level, heroId, seed, isAutopilotOn);
      wins += Data().IsWin;
    }
    return wins;
  }
};

/// Races on one shipped level with the hero that a player has there.
class KeptUpRace : public WholeRace, public testing::WithParamInterface<int> {};

TEST_F(WholeRace, TheSameSeedGivesTheSameRaceStepForStep) {
  const std::vector<float> first = Trace(7);
  EXPECT_TRUE(Trace(7) == first);
  EXPECT_FALSE(Trace(8) == first);
}

TEST_F(WholeRace, TheFirstLevelIsEasyAndTheLateOnesNeedDriving) {
  EXPECT_GE(Wins(1, 101, 10), 9);
  for (int level = 36; level <= 40; ++level) EXPECT_EQ(Wins(level, 101, 1, false), 0) << "level " << level;
}

TEST_F(WholeRace, EveryLevelHasItsHero) {
  EXPECT_EQ(LevelData::Instance().GetDataRow(), kLevels);
}

TEST_P(KeptUpRace, MostRunsAreWonAndEachMissionIsMetInAWin) {
  const int level = GetParam();
  const int heroId = kHeroAtLevel[level - 1];
  int wins = 0;
  std::array<int, kMissionsPerLevel> winsMeeting{};
  std::vector<MissionResult> missions;
  for (int seed = 1; seed <= kRunsPerLevel; ++seed) {
    missions = Play(level, heroId, seed);
    ASSERT_EQ(missions.size(), kMissionsPerLevel);
    if (!Data().IsWin) continue;
    ++wins;
    for (int i = 0; i < kMissionsPerLevel; ++i) winsMeeting[i] += missions[i].isMet;
  }
  EXPECT_GT(wins, kRunsPerLevel / 2) << "won " << wins << " of " << kRunsPerLevel << " with hero " << heroId;
  for (int i = 0; i < kMissionsPerLevel; ++i) {
    EXPECT_GT(winsMeeting[i], 0) << EnumName(missions[i].type) << " " << missions[i].target << " met in no win of "
                                 << wins << " with hero " << heroId;
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, KeptUpRace, testing::Range(1, kLevels + 1),
                         [](const testing::TestParamInfo<int>& level) { return fmt::format("Level{}", level.param); });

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

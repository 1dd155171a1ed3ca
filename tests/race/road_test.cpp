/*
 * Checks the smoothed path, the mapping from distance to position, and races whose tables are
 * broken. The smoother is tested alone on a small square, the rest on the fixture's ring, whose
 * simple shape gives the expected points. Broken tables must produce an error and still let the
 * race come to its end.
 */
#include <set>

#include "race/items/create_prop_manager.h"
#include "race/road/path_smoother.h"
#include "tests/race/race_test.h"

namespace Marbeck {
namespace {

using RoadPath = RaceTest;

TEST(PathSmoother, ALoopPassesThroughItsPointsAndHasNoKinkAtTheSeam) {
  const std::vector<Vec3> points{{0, 0, 0}, {0, 0, 100}, {100, 0, 100}, {100, 0, 0}, {0, 0, 0}};
  const std::vector<Vec3> path = PathSmoother::GetSmoothPath(points);
  ASSERT_EQ(path.size(), 501u);
  // A loop of four sides gets 125 steps per side, which makes 500 steps and 501 points, so corner
  // i lies at index i * 125.
  for (std::size_t i = 0; i < points.size(); ++i) EXPECT_LT(glm::distance(path[i * 125], points[i]), 0.01f);
  // Compares the first and the last step of the loop, whose directions may differ by 3 degrees at
  // most.
  EXPECT_GT(glm::dot(Normalized(path[1] - path[0]), Normalized(path[500] - path[499])), std::cos(glm::radians(3.0f)));
  EXPECT_TRUE(PathSmoother::GetSmoothPath({points.data(), 1}).empty());
}

TEST_F(RoadPath, DistancesWrapAndPositiveOffsetsLieLeft) {
  Start();
  const auto expectSame = [](Vec3 a, Vec3 b) { EXPECT_LT(glm::distance(a, b), 0.1f); };
  EXPECT_NEAR(Road().pathLen, 2 * kPi * 500, 3);
  // A quarter of the way round the ring the angle is 90 degrees, so both x and z are 500.
  expectSame(Road().GetPointByLen(Road().pathLen / 4, 0), {500, 0, 500});
  expectSame(Road().GetPointByLen(3 * Road().pathLen + 77, 4), Road().GetPointByLen(77, 4));
  // Only distances past the end wrap. A negative one gives the start of the road, as does a share
  // above 1, where wrapping would have given the far side of the ring.
  expectSame(Road().GetPointByLen(-30, 0), kZero);
  expectSame(Road().GetPointByPercent(1.5f), kZero);
  // At the start the road heads along +z, so left is -x.
  expectSame(Road().GetPointByLen(0, 5), {-5, 0, 0});
}

TEST_F(RoadPath, BrokenTablesAreLoggedAndTheRaceStillEnds) {
  // A race that can't be set up is lost at once; one that can runs out of time after a second.
  constexpr const char* kLost = "hint fail";
  // Cases that can still race use the time-limit mode with one second on the clock, so they end
  // soon without anyone driving.
  constexpr const char* kTimedOut = "box GameReborn";
  struct Case {
    const char* error;
    TestCourse course;
    const char* end;
  };
  const Case cases[] = {
      {"no path", {.roadId = "2"}, kLost},
      {"no path", {.mode = "Weedout", .roadId = "2"}, kLost},
      {"no path", {.roadId = "99"}, kLost},
      {"names no road", {.roadId = "x"}, kLost},
      {"has no course", {.level = HeadlessRace::kEndless, .endlessCourses = 0}, kLost},
      {"names no race mode", {.mode = "Derby"}, kLost},
      {"names no race mode", {.level = 7}, kLost},
      {"no place on the grid for opponent 202",
       {.mode = "LimitTime", .opponents = "201|301|401|501|202", .useTime = 1},
       kTimedOut},
      {"no template \"Anvil\"", {.mode = "LimitTime", .useTime = 1, .items = {"Anvil^0*0*10^"}}, kTimedOut},
      {"is no track item", {.mode = "LimitTime", .useTime = 1, .items = {"MineBehaviour^0*0*10^"}}, kTimedOut},
      {"can't read the setting", {.mode = "LimitTime", .useTime = 1, .items = {"RandomProp^9*0*10^^^15"}}, kTimedOut},
      {"Item group '8' is missing", {.mode = "LimitTime", .useTime = 1, .groupIds = "8"}, kTimedOut},
      {"Item group '5000' is missing", {.mode = "LimitTime", .useTime = 1, .bonusGroup = ""}, kTimedOut},
  };
  for (const auto& [error, course, end] : cases) {
    SCOPED_TRACE(error);
    Start(course);
    // As a fly bomb, a mecha or a bought speed-up would.
    CreatePropManager::Instance()->InsertGruop();
    RunSeconds(2);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(error)));
    EXPECT_EQ(Told(end), 1);
    EXPECT_FALSE(Data().IsWin);
    EXPECT_THAT(told, testing::Not(testing::Contains(testing::StartsWith("lap "))));
  }
}

TEST_F(RoadPath, TheEndlessRunDrawsEveryCourseOfItsTable) {
  Start({.level = HeadlessRace::kEndless, .endlessCourses = 3});
  std::set<int> drawn{Road().wujinPathId};
  for (int draw = 0; draw < 30; ++draw) {
    // Asks for a new course, which the next step draws. Thirty draws make it very unlikely that
    // one of three is missed, and the set drops repeats.
    Road().isRefresh = true;
    RunSteps(1);
    drawn.insert(Road().wujinPathId);
  }
  EXPECT_THAT(drawn, testing::ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace Marbeck

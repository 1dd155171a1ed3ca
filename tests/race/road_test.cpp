#include "race/road/path_smoother.h"
#include "tests/race/race_test.h"

namespace Marbeck {
namespace {

using RoadPath = RaceTest;

TEST(PathSmoother, ALoopPassesThroughItsPointsAndHasNoKinkAtTheSeam) {
  const std::vector<Vec3> points{{0, 0, 0}, {0, 0, 100}, {100, 0, 100}, {100, 0, 0}, {0, 0, 0}};
  const std::vector<Vec3> path = PathSmoother::GetSmoothPath(points);
  ASSERT_EQ(path.size(), 501u);
  for (std::size_t i = 0; i < points.size(); ++i) EXPECT_LT(glm::distance(path[i * 125], points[i]), 0.01f);
  EXPECT_GT(glm::dot(Normalized(path[1] - path[0]), Normalized(path[500] - path[499])), std::cos(glm::radians(3.0f)));
  EXPECT_TRUE(PathSmoother::GetSmoothPath({points.data(), 1}).empty());
}

TEST_F(RoadPath, DistancesWrapAndPositiveOffsetsLieLeft) {
  Start();
  const auto expectSame = [](Vec3 a, Vec3 b) { EXPECT_LT(glm::distance(a, b), 0.1f); };
  EXPECT_NEAR(Road().pathLen, 2 * kPi * 500, 3);
  expectSame(Road().GetPointByLen(Road().pathLen / 4, 0), {500, 0, 500});
  expectSame(Road().GetPointByLen(3 * Road().pathLen + 77, 4), Road().GetPointByLen(77, 4));
  expectSame(Road().GetPointByLen(-30, 0), kZero);
  expectSame(Road().GetPointByPercent(1.5f), kZero);
  expectSame(Road().GetPointByLen(0, 5), {-5, 0, 0});
}

TEST_F(RoadPath, BrokenTablesAreLoggedAndNeitherHangNorWin) {
  const std::pair<const char*, TestCourse> cases[] = {
      {"no path", {.roadId = "2"}},
      {"no path", {.roadId = "99"}},
      {"names no road", {.roadId = "x"}},
      {"names no race mode", {.mode = "Derby"}},
      {"names no race mode", {.level = 7}},
      {"no place on the grid for opponent 202", {.opponents = "201|301|401|501|202"}},
      {"no template \"Anvil\"", {.items = {"Anvil^0*0*10^"}}},
      {"is no track item", {.items = {"MineBehaviour^0*0*10^"}}},
      {"can't read the setting", {.items = {"RandomProp^9*0*10^^^15"}}},
      {"Item group '8' is missing", {.groupIds = "8"}},
  };
  for (const auto& [error, course] : cases) {
    SCOPED_TRACE(error);
    Start(course);
    RunSeconds(2);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(error)));
    EXPECT_FALSE(Data().IsWin);
  }
}

}  // namespace
}  // namespace Marbeck

/*
 * Checks the shipped road, level and item tables against design limits, so a change to the data
 * that makes a course unplayable fails here. Rows are numbered from 1, and the loops run over the
 * tables' own row counts, so new rows are covered without a change to the tests. SCOPED_TRACE adds
 * the road, level or group to a failure.
 */
#include <algorithm>
#include <glm/geometric.hpp>
#include <set>

#include "data/tables/game_level_data.h"
#include "data/tables/level_data.h"
#include "data/tables/track_data.h"
#include "tests/support/runtime_test.h"

namespace Marbeck::ScriptsData {
namespace {

using CourseDesign = RuntimeTest;

// Limits in the units of the tables' coordinates. The grade is a ratio: over a distance of 100,
// the road may rise or fall by 7.
constexpr float kTightestRadius = 70;
constexpr float kClosestStretches = 130;
constexpr float kSteepestGrade = 0.07f;
constexpr float kWidestOffset = 18;

/// The radius of the circle through three points.
float BendRadius(Vec3 a, Vec3 b, Vec3 c) {
  // Product of the sides over four times the area; the cross product is twice the area. Sides 3, 4
  // and 5 give 60 / 24 = 2.5. Points in a straight line divide by zero, which gives infinity and
  // passes as the gentlest bend.
  return glm::distance(a, b) * glm::distance(b, c) * glm::distance(a, c) / (2 * glm::length(glm::cross(b - a, c - a)));
}

// Group ids are text in the level table, and std::stoi throws on one that isn't a number.
std::vector<ItemContentStru> ItemsOf(const std::string& group) {
  return ItemGroupData::Instance().GetContentList(std::stoi(group));
}

// Keeps the order of the group, so the comparison with the expected steps checks their sequence as
// well.
std::vector<std::string> TutorialSteps(const std::string& group) {
  std::vector<std::string> steps;
  for (const ItemContentStru& item : ItemsOf(group)) {
    if (item.prefabName == "GuideItem") steps.push_back(item.otherInfo);
  }
  return steps;
}

TEST_F(CourseDesign, RoadsBendAndClimbGentlyAndKeepClearOfThemselves) {
  constexpr size_t kPointsInABend = 5;
  // Stops the test if the table is short or empty; the loop would otherwise pass without checking
  // a road.
  ASSERT_GE(RoadData::Instance().GetDataRow(), 8);
  for (int road = 1; road <= RoadData::Instance().GetDataRow(); ++road) {
    const std::vector<Vec3> points = RoadData::Instance().GetPointList(road);
    // The index wraps around, because a road is a closed loop whose last point leads to the first.
    const auto at = [&](size_t i) { return points[i % points.size()]; };
    EXPECT_EQ(points.front().y, 0) << "road " << road;
    for (size_t i = 0; i < points.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "road " << road << ", point " << i);
      EXPECT_GE(BendRadius(at(i), at(i + 1), at(i + 2)), kTightestRadius);
      EXPECT_LE(std::abs(at(i + 1).y - at(i).y), kSteepestGrade * glm::distance(at(i), at(i + 1)));
      // Nearer points belong to the same bend and may be close. Half the loop is far enough: in a
      // loop of 40, a pair 30 apart one way is 10 apart the other way.
      for (size_t ahead = kPointsInABend; ahead <= points.size() / 2; ++ahead) {
        EXPECT_GE(glm::distance(at(i), at(i + ahead)), kClosestStretches);
      }
    }
  }
}

TEST_F(CourseDesign, EveryLevelHasThreeMissionsThatItsModeCanCount) {
  for (int level = 1; level <= LevelData::Instance().GetDataRow(); ++level) {
    SCOPED_TRACE(level);
    const std::string mode = GameLevelData::Instance().GetGameLevelModel(level);
    std::set<MissionType> types;
    for (const int id : LevelData::Instance().GetMissionIdList(level)) {
      types.insert(MissionData::Instance().GetMissionType(id));
    }
    EXPECT_EQ(types.size(), 3u) << "only the first mission of a type is counted";
    // Holds in both directions: a time limit mission needs the LimitTime mode, and that mode needs
    // such a mission.
    EXPECT_EQ(types.contains(MissionType::LimitTime), mode == "LimitTime");
    EXPECT_TRUE(mode != "Rank" || types.contains(MissionType::Ranking)) << "last place would win";
  }
}

TEST_F(CourseDesign, ItemsLieOnTheRoadInOrderAndTutorialTriggersComeOnce) {
  const std::vector<std::vector<std::string>> tutorials{{"0&0", "0&1", "0&2"}, {"0&3", "0&4"}};
  for (int level = 1; level <= GameLevelData::Instance().GetDataRow(); ++level) {
    const std::vector<std::string> groups = GameLevelData::Instance().GetGroupIDList(level);
    for (size_t i = 0; i < groups.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "level " << level << ", group " << groups[i]);
      const std::vector<ItemContentStru> items = ItemsOf(groups[i]);
      // Items at the same z are allowed, since is_sorted rejects only a step backwards.
      EXPECT_TRUE(std::ranges::is_sorted(items, {}, [](const ItemContentStru& item) { return item.pos.z; }));
      for (const ItemContentStru& item : items) EXPECT_LE(std::abs(item.pos.x), kWidestOffset);
      // All groups but the first are laid again and again.
      const bool teaches = i == 0 && level <= std::ssize(tutorials);
      // Just the first groups of levels 1 and 2 teach. Any other group must have no guide items,
      // or a lesson would turn up again.
      EXPECT_EQ(TutorialSteps(groups[i]), teaches ? tutorials[level - 1] : std::vector<std::string>{});
    }
  }
}

}  // namespace
}  // namespace Marbeck::ScriptsData

/*
 * Checks that a moving strip carries its children along and puts the foremost one behind the
 * others once the strip has travelled another width. The same expectations serve all four
 * directions, because places are measured along the heading.
 */
#include "lobby/background/move.h"

#include "tests/support/runtime_test.h"

namespace Marbeck {
namespace {

class Strip : public RuntimeTest {
 protected:
  /// Three children of width 10, lined up against the direction of travel.
  SceneObject& Make(Move::Direction direction, Vec3 heading, float speed) {
    SceneObject& strip = Scene::Create("Strip");
    for (const float behind : {0, 10, 20}) Scene::Create("Child", &strip).SetLocalPosition(-heading * behind);
    Move& move = strip.Add<Move>();
    move.direction = direction;
    move.width = 10;
    move.speed = speed;
    return strip;
  }
};

TEST_F(Strip, RecyclesEachChildInTurnInEveryDirection) {
  using enum Move::Direction;
  for (const auto& [direction, heading] : {std::pair(Left, -kRight), {Right, kRight}, {Up, kUp}, {Down, -kUp}}) {
    const SceneObject& strip = Make(direction, heading, 10);
    const auto places = [&] {
      std::vector<float> behind;
      // Gives the distance behind the strip's origin, so a recycled child shows up with a larger
      // number.
      for (const SceneObject* child : strip.Children()) behind.push_back(-glm::dot(child->LocalPosition(), heading));
      return behind;
    };
    RunSeconds(0.5);
    EXPECT_NEAR(glm::dot(strip.LocalPosition(), heading), 5, 0.4);
    EXPECT_THAT(places(), testing::ElementsAre(0, 10, 20));
    RunSeconds(1);
    // The strip has moved about 15, past one width of 10, so the first child went from 0 to 30.
    EXPECT_THAT(places(), testing::ElementsAre(30, 10, 20));
    RunSeconds(3);
    // At about 45 four widths are passed: the children went to 30, 40 and 50 in turn, and then the
    // first went on to 60.
    EXPECT_THAT(places(), testing::ElementsAre(60, 40, 50));
  }
}

TEST_F(Strip, WithoutSpeedRecyclesNothingWhereverItStands) {
  SceneObject& strip = Make(Move::Direction::Left, -kRight, 0);
  // Five widths to the left would have recycled children if the position alone decided.
  strip.SetLocalPosition({-50, 0, 0});
  RunSeconds(1);
  EXPECT_EQ(strip.Child(0)->LocalPosition(), kZero);
}

}  // namespace
}  // namespace Marbeck

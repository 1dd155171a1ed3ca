/*
 * Drives the physics step by hand and checks which boxes report touching, what rays and spheres
 * find, and how a thrown body flies. The fixture registers two templates, a still box and a moving
 * one with a rigidbody, and logs their entered events into one shared list. A test places boxes,
 * raises a step, moves them and raises another, so that a box's path runs from its position at one
 * step to that at the next.
 */
#include "platform/physics/physics.h"

#include "platform/core/assets.h"
#include "platform/core/templates.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "tests/support/runtime_test.h"

namespace Marbeck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public RuntimeTest {
 protected:
  PhysicsTest() {
    Assets::Override("templates/Still", R"({"BoxCollider": {"size": 1}})");
    Assets::Override("templates/Mover", R"({"BoxCollider": {"size": 1, "moves": true}, "Rigidbody": {}})");
  }

  SceneObject& Place(std::string_view kind, std::string name, Vec3 position) {
    SceneObject& object = *Templates::Instantiate(kind);
    object.SetName(name);
    object.SetPosition(position);
    // The name is copied into the handler because the parameter is gone by the time a step raises
    // the event. The log entry reads "owner>other".
    object.Get<BoxCollider>()->entered.Connect(
        [this, name](BoxCollider& other) { events.push_back(name + ">" + other.Name()); });
    return object;
  }

  /// The events of one fixed step.
  std::vector<std::string> Step() {
    runtime->On(Phase::Physics).Raise();
    // Handing the list over leaves an empty one behind, so a later step can't report earlier
    // events again.
    return std::exchange(events, {});
  }

  std::vector<std::string> events;
};

TEST_F(PhysicsTest, AFastBoxTouchesWhatItPassesThroughOldestFirst) {
  Place("Still", "far", {20, 0, 20});
  Place("Still", "near", {10, 0, 10});
  // It lies inside the bounding box of the whole journey but off the diagonal: with x equal to z,
  // the car can't be within 1 of both 10 and 13.
  Place("Still", "beside", {10, 0, 13});
  SceneObject& car = Place("Mover", "car", kZero);
  EXPECT_THAT(Step(), IsEmpty());
  car.SetPosition({30, 0, 30});
  // Far comes first although the car reaches near first, because the order follows age and not
  // distance. Within a pair the older box hears of it first too.
  EXPECT_THAT(Step(), ElementsAre("far>car", "car>far", "near>car", "car>near"));
  EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(PhysicsTest, MovingBoxesTouchOnlyIfTheyAreInOnePlaceAtOneTime) {
  SceneObject& leader = Place("Mover", "leader", {0, 0, 3});
  SceneObject& follower = Place("Mover", "follower", kZero);
  Step();
  leader.SetPosition({0, 0, 13});
  follower.SetPosition({0, 0, 10});
  // The follower's path from 0 to 10 crosses the leader's old place at 3, but the gap stays 3
  // throughout, so relative movement is what counts.
  EXPECT_THAT(Step(), IsEmpty());
  follower.SetPosition({0, 0, 30});
  EXPECT_THAT(Step(), ElementsAre("leader>follower", "follower>leader"));
}

TEST_F(PhysicsTest, ATouchIsReportedOnceAndPlacingABoxIsNoJourney) {
  SceneObject& coin = Place("Still", "coin", {0, 0, 50});
  SceneObject& car = Place("Mover", "car", kZero);
  Step();
  // Switching off and on forgets the last position. Without it the move from 0 to 100 would sweep
  // through the coin at 50.
  car.SetActive(false);
  car.SetActive(true);
  car.SetPosition({0, 0, 100});
  EXPECT_THAT(Step(), IsEmpty());

  coin.SetPosition({0, 0, 100});
  EXPECT_EQ(Step().size(), 2u);
  EXPECT_THAT(Step(), IsEmpty());
  coin.SetActive(false);
  coin.SetActive(true);
  EXPECT_EQ(Step().size(), 2u);
}

TEST_F(PhysicsTest, ABoxSwitchedOffOrDestroyedByAnEventTouchesNothingMore) {
  SceneObject& coin = Place("Still", "coin", kZero);
  Place("Mover", "first", {-0.8f, 0, 0}).Get<BoxCollider>()->entered.Connect([&](auto&) { coin.SetActive(false); });
  SceneObject& second = Place("Mover", "second", {0.8f, 0, 0});
  // The second box overlaps the coin by 0.2 as well, but the first box's handler has switched the
  // coin off before that pair's turn.
  EXPECT_THAT(Step(), ElementsAre("coin>first", "first>coin"));

  second.Destroy();
  RunFrames();
  EXPECT_THAT(Physics::OverlapSphere({0.8f, 0, 0}, 0.1f), IsEmpty());
}

TEST_F(PhysicsTest, RaysAndSpheresRespectShapeLayerAndReach) {
  SceneObject& wall = Place("Still", "wall", {0, 0, 10});
  wall.SetLocalScale({20, 1, 1});
  wall.SetEulerAngles({0, 45, 0});
  Place("Mover", "self", kZero);
  Step();
  // Turned by 45 degrees, the wall of thickness 1 meets the ray at 10 - 0.5 * 1.414 = 9.29,
  // between the two reaches tried here.
  EXPECT_TRUE(Physics::Raycast(kZero, kForward, 9.5f));
  EXPECT_FALSE(Physics::Raycast(kZero, kForward, 9)) << "short of the turned wall, and from inside its own box";
  EXPECT_FALSE(Physics::Raycast(kZero, kForward, 20, MaskOf(LayerIndex(NamedLayer::ItemCar))));
  // The turned wall runs from (0, 0, 10) towards positive x and negative z, so it passes through
  // (5, 0, 5), while its other half is at z = 15 where x is -5.
  EXPECT_THAT(Physics::OverlapSphere({5, 0, 5}, 1), ElementsAre(wall.Get<BoxCollider>()));
  EXPECT_THAT(Physics::OverlapSphere({-5, 0, 5}, 1), IsEmpty());
}

TEST_F(PhysicsTest, AThrownBodyFliesAnArcUntilItIsMadeKinematic) {
  SceneObject& crate = Place("Mover", "crate", kZero);
  Rigidbody& body = *crate.Get<Rigidbody>();
  body.Release(100);
  body.AddVelocity({0, 9.81f, 10});
  RunSeconds(1);
  // Rising at 9.81 against a gravity of 9.81 gives 9.81 - 9.81 / 2 = 4.9 after one second.
  EXPECT_NEAR(crate.Position().y, 4.9f, 0.2f);
  EXPECT_NEAR(crate.Position().z, 10, 0.3f);

  body.MakeKinematic();
  const Vec3 resting = crate.Position();
  RunSeconds(1);
  EXPECT_EQ(crate.Position(), resting);
}

}  // namespace
}  // namespace Marbeck

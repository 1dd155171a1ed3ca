/*
 * Tests the conventions for space and rotation, the easing curves, and the animations built on
 * them. Each motion test animates a single object, runs the clock for a known time and compares
 * the position with a value worked out by hand. Linear easing is set where the value midway should
 * follow directly from the time.
 */
#include "platform/core/enum_names.h"
#include "platform/core/tween.h"
#include "tests/support/runtime_test.h"

namespace Marbeck {
namespace {

MATCHER_P(IsNear, expected, fmt::format("is near ({}, {}, {})", expected.x, expected.y, expected.z)) {
  return glm::distance(arg, expected) < 1e-3f;
}

class Motion : public RuntimeTest {
 protected:
  float X() const { return object.LocalPosition().x; }

  SceneObject& object = Scene::Create("Object");
};

TEST_F(Motion, SpaceIsLeftHandedAndEulerAnglesApplyZThenXThenY) {
  EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
  EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp));
  // The turn about Z takes right to up, the one about X takes up to forward, and the one about Y
  // takes forward back to right. Another order would end elsewhere.
  EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight));
  // Angles come back in the range from 0 to 360, so -20 is read as 340.
  EXPECT_THAT(ToEuler(Euler(-20, 130, 45)), IsNear(Vec3(340, 130, 45)));
  EXPECT_THAT(ToEuler(LookRotation({1, 0, 1})), IsNear(Vec3(0, 45, 0)));

  object.SetLocalEuler({0, 90, 0});
  object.SetLocalScale(Vec3(2));
  SceneObject& child = Scene::Create("Child", &object);
  child.SetLocalPosition(kForward);
  EXPECT_THAT(child.Position(), IsNear(Vec3(2, 0, 0)));
  object.SetPosition(kUp);
  EXPECT_THAT(child.Position(), IsNear(Vec3(2, 1, 0)));
  child.SetPosition({0, 1, 4});
  // Relative to the parent the child is 4 forward in world space. Undoing the quarter turn gives
  // -4 along X, and undoing the scale of 2 gives -2.
  EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(-2, 0, 0)));
}

TEST(Eases, MatchTheirEquations) {
  // Some curves leave the range from 0 to 1 on purpose, such as OutBack with 1.0877, so results
  // must not be clamped.
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::OutSine, 0.5f, 0.70711f},  {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuint, 0.5f, 0.03125f},  {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InCirc, 0.6f, 0.2f},
      {Ease::OutBack, 0.5f, 1.0877f},   {Ease::InOutBack, 0.25f, -0.09968f}, {Ease::OutElastic, 0.5f, 1.01563f},
      {Ease::OutBounce, 0.5f, 0.76563f}};
  for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Evaluate(ease, t), expected, 1e-4) << EnumName(ease);
}

TEST_F(Motion, LoopsRestartReturnOrAddUp) {
  // After 1.7 seconds, less the delay of 0.5, the second loop is 0.2 along. That is 2 when it
  // restarts, 8 on the way back and 12 when it adds up.
  const std::tuple<LoopType, float, float> cases[] = {
      {LoopType::Restart, 2, 10}, {LoopType::Yoyo, 8, 0}, {LoopType::Incremental, 12, 20}};
  for (const auto& [type, midway, end] : cases) {
    object.SetLocalPosition(kZero);
    Tweens::LocalMoveX(object, 10, 1).SetEase(Ease::Linear).SetLoops(2, type).SetDelay(0.5f);
    RunSeconds(1.7);
    EXPECT_NEAR(X(), midway, 1e-3);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(X(), end);
  }
}

TEST_F(Motion, KillingByIdentifierCompletesOnlyOnRequest) {
  int completions = 0;
  const auto start = [&] { Tweens::LocalMoveX(object, 10, 1).SetId("slide").OnComplete([&] { ++completions; }); };
  start();
  start();
  EXPECT_EQ(Tweens::Kill("slide"), 2);
  RunSeconds(2);
  // No frame ran before the animations were killed, so the object never moved.
  EXPECT_EQ(X(), 0);
  start();
  EXPECT_EQ(Tweens::Kill("slide", true), 1);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(completions, 1);
}

TEST_F(Motion, AnAnimationMayCompleteItselfFromItsUpdate) {
  int completions = 0;
  Tween& tween = Tweens::LocalMoveX(object, 10, 1).OnComplete([&] { ++completions; });
  tween.OnUpdate([&tween] { tween.Kill(true); });
  RunFrames();
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(completions, 1);
}

TEST_F(Motion, AStallBeforeAnAnimationWasMadeDoesNotCountTowardsIt) {
  object.Add<Component>().CallAfter(0, [&] { Tweens::LocalMoveX(object, 9, 0.3f).SetEase(Ease::Linear); });
  runtime->Frame(1);
  RunFrames();
  // The animation is made within the long frame and first advances in the next one. One frame of
  // 1/30 second is a ninth of 0.3 seconds, hence 1 of 9.
  EXPECT_NEAR(X(), 1, 1e-3);
}

TEST_F(Motion, ASequenceStartsEachStepWhereTheLastEnded) {
  Tweens::Sequence(object)
      .Append(Tweens::LocalMoveX(object, 10, 1))
      .AppendInterval(1)
      .Append(Tweens::LocalMoveX(object, 20, 1).SetEase(Ease::Linear))
      .SetLoops(2);
  // One round takes three seconds. The stops fall in the pause, halfway through the second move,
  // halfway through the first move of the second round, and after the end. The third is 7.5 and
  // not 5 because that move keeps the default easing.
  const std::pair<double, float> stops[] = {{1.5, 10}, {1, 15}, {1, 7.5f}, {3, 20}};
  for (const auto& [seconds, x] : stops) {
    RunSeconds(seconds);
    EXPECT_NEAR(X(), x, 1e-3);
  }
}

TEST_F(Motion, FromSpeedBasedTurningAndShaking) {
  // From() makes the object start at -20 and travel to where it was. The 10 is then a speed, so
  // the way takes two seconds.
  Tweens::LocalMoveX(object, -20, 10).From().SetSpeedBased().SetEase(Ease::Linear);
  Tweens::LocalRotate(object, {0, 340, 0}, 2).SetEase(Ease::Linear);
  EXPECT_EQ(X(), -20);
  RunSeconds(1);
  EXPECT_NEAR(X(), -10, 1e-3);
  // The turn takes the short way, 20 degrees backwards, and is at 350 after half of it.
  EXPECT_NEAR(object.LocalEuler().y, 350, 1e-2);
  RunSeconds(1);

  Tweens::ShakePosition(object, 1, Vec3(5));
  RunSeconds(0.1);
  EXPECT_GT(glm::length(object.LocalPosition()), 1);
  RunSeconds(1);
  EXPECT_THAT(object.LocalPosition(), IsNear(kZero));
}

TEST_F(Motion, AnIntegerCrossesItsWholeRangeWithoutOverflowing) {
  constexpr int kLowest = std::numeric_limits<int>::min();
  constexpr int kHighest = std::numeric_limits<int>::max();
  // These distances don't fit into an int, so a difference computed in int would overflow.
  for (const auto& [from, to] : {std::pair{5000, kLowest}, {kLowest, kHighest}, {kHighest, kLowest}}) {
    int value = from;
    Tweens::To<int>(object, [&] { return value; }, [&](int next) { value = next; }, to, 1).SetEase(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_NEAR(value, from / 2.0 + to / 2.0, 1e7) << from << " to " << to;
    RunSeconds(1);
    EXPECT_EQ(value, to);
  }
}

}  // namespace
}  // namespace Marbeck

/*
 * Checks the chase camera by where it stands in the car's own space, where positive z is ahead of
 * the nose and negative z behind the tail. The tests start the intro orbit or a camera change, run
 * frames, and compare the offset, the blur and the speed lines with the expected stage.
 */
#include "platform/render/camera.h"

#include "platform/render/screen.h"
#include "race/presenters/race_boxes.h"
#include "tests/race_ui/shown_race_test.h"

namespace Marbeck {
namespace {

// Stands in for the real boxes and only records, in order, which modules were asked for.
struct OpenedBoxes : RaceBoxes {
  void ShowModule(UISceneModuleType module) override { modules.push_back(module); }

  std::vector<UISceneModuleType> modules;
};

class ChaseCameraTest : public ShownRaceTest {
 protected:
  static CarCameraFollow& Rig() { return *CarCameraFollow::Instance(); }
  static Vec3 FromCar() { return Player().Object().InverseTransformPoint(Rig().Object().Position()); }

  void FinishIntro() {
    Service<RaceCamera>().ShowStartAnim();
    RunSeconds(4.5);
  }
};

TEST_F(ChaseCameraTest, OrbitsFromNoseToTailAndOpensTheCountdownOnce) {
  const auto& opened = Provide<RaceBoxes, OpenedBoxes>().modules;
  Service<RaceCamera>().ShowStartAnim();
  EXPECT_LT(glm::distance(FromCar(), Vec3(0, 10, 12.1f)), 0.3f);

  // Halfway round, the camera is beside the car; the absolute value accepts either side.
  RunSeconds(2);
  EXPECT_NEAR(std::abs(FromCar().x), 12.1f, 0.3f);
  EXPECT_NEAR(Camera::Main()->WorldToScreenPoint(Player().Object().Position()).x, Service<Screen>().Size().x / 2, 2);
  RunSeconds(1.7);
  EXPECT_THAT(opened, testing::IsEmpty());

  // The countdown must open between 3.7 and 5.7 seconds, and exactly once.
  RunSeconds(2);
  EXPECT_THAT(opened, testing::ElementsAre(UISceneModuleType::GameSkill));
  EXPECT_LT(glm::distance(FromCar(), Vec3(0, 6.55f, -12.1f)), 0.1f);
}

TEST_F(ChaseCameraTest, ABoostPullsAwayUnderBlurAndSpeedLinesUntilItEnds) {
  FinishIntro();
  // The fixture leaves the race paused, so it has to be released before the boost.
  GameData::Instance()->IsPause = false;
  Player().propCon->StartSpeedAdd(1);
  RunSeconds(0.8);
  EXPECT_LT(FromCar().z, -14.5f);
  EXPECT_TRUE(Camera::Main()->radialBlur);
  EXPECT_TRUE(Rig().SpeedUpEffectGO->ActiveSelf());

  RunSeconds(1.5);
  EXPECT_GT(FromCar().z, -13.2f);
  EXPECT_FALSE(Camera::Main()->radialBlur);
  EXPECT_FALSE(Rig().SpeedUpEffectGO->ActiveSelf());
}

TEST_F(ChaseCameraTest, ANewChangeReplacesASlowerOneUnderWay) {
  Rig().SetSpeedUp(false);
  // Two frames leave the slower change unfinished; if it kept running, it would still be pulling
  // the values away from the new targets.
  RunFrames(2);
  Rig().SetSpeedUp(true);
  Rig().SetChangeBig(true);
  RunSeconds(1.2);
  EXPECT_FLOAT_EQ(Rig().followSpeed, 10);
  EXPECT_FLOAT_EQ(Rig().height, 10.55f);
}

TEST_F(ChaseCameraTest, HoldsStillWhileTheCarTumbles) {
  FinishIntro();
  const Vec3 before = Rig().Object().Position();
  Player().CarExplode();
  RunFrames(5);
  EXPECT_EQ(Rig().Object().Position(), before);
}

TEST_F(ChaseCameraTest, ShakesSidewaysUntilTheLatestShakeEnds) {
  FinishIntro();
  Rig().ActiveShake(5, 0.01f);
  Rig().ActiveShake(0.5f, 1);
  float widest = 0;
  for (int frame = 0; frame < 15; ++frame, RunFrames()) widest = std::max(widest, std::abs(FromCar().x));
  EXPECT_GT(widest, 0.3f);
  // If the first shake's 5 seconds were kept with the second one's strength, the camera would
  // still be swinging here.
  RunSeconds(0.5);
  EXPECT_NEAR(FromCar().x, 0, 0.05f);
}

}  // namespace
}  // namespace Marbeck

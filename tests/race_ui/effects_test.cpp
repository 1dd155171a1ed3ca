/*
 * Plays race effects on the player's car and in the scene, then checks what is really shown:
 * active children of the car, children of the scene controller, or the quads and meshes a camera
 * would draw. Because effect objects are reused, several tests play an effect again after it has
 * stopped, to catch state left over from its first use. The later tests cover texture scrolling,
 * the merging of coins into one draw, and the debug overlays.
 */
#include "platform/host/device.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/model.h"
#include "platform/ui/canvases.h"
#include "race_ui/effects/particle_animation.h"
#include "race_ui/effects/scene_particle_controller.h"
#include "race_ui/models/player_wheels_rotation.h"
#include "tests/race_ui/shown_race_test.h"
#include "ui/shell/quality_setting.h"

namespace Marbeck {
namespace {

class EffectsTest : public ShownRaceTest {
 protected:
  static RaceEffects& Effects() { return Service<RaceEffects>(); }

  static std::vector<SceneObject*> ShownOnCar(std::string_view prefix = "FX_") {
    std::vector<SceneObject*> shown = Player().Object().Children();
    // Inactive children are dropped, so an effect that was stopped but still hangs on the car does
    // not count as shown.
    std::erase_if(shown,
                  [&](SceneObject* child) { return !child->ActiveSelf() || !child->Name().starts_with(prefix); });
    return shown;
  }
  // Quads are counted one by one, not per batch, so that an effect joining an existing batch still
  // raises the number.
  static size_t QuadsAndMeshesInView() {
    const DrawList list(*Camera::Main());
    size_t count = list.solids().size() + list.blended().size();
    for (const QuadBatch& batch : list.quadBatches()) count += batch.quads.size();
    return count;
  }
};

TEST_F(EffectsTest, EveryCarEffectIsSeenEachTimeItIsPlayedAndLeavesNothing) {
  const size_t bare = QuadsAndMeshesInView();
  // The second round plays each kind after it has been used and stopped once.
  for (int round = 0; round < 2; ++round) {
    // Walks the enum by number, so AttackExplode has to remain the last kind for all of them to be
    // covered.
    for (int kind = 0; kind <= static_cast<int>(CarParticleType::AttackExplode); ++kind) {
      SCOPED_TRACE(kind);
      Effects().PlayParticle(Player(), CarParticleType{kind}, true, 0.7f);
      size_t most = 0;
      // At 30 frames a second, 25 frames are about 0.83 seconds, which outlasts the automatic stop
      // at 0.7. The peak is kept because an effect need not be visible in every frame.
      for (int frame = 0; frame < 25; ++frame, RunFrames()) most = std::max(most, QuadsAndMeshesInView());
      EXPECT_GT(most, bare);
      EXPECT_EQ(QuadsAndMeshesInView(), bare);
    }
  }
}

TEST_F(EffectsTest, OneOfAKindPlaysAndAnOldAutomaticStopEndsItsSuccessor) {
  Effects().PlayParticle(Player(), CarParticleType::Vertigo, true, 1);
  Effects().PlayParticle(Player(), CarParticleType::Vertigo, true, 5);
  EXPECT_EQ(ShownOnCar().size(), 1u);
  Effects().StopParticle(Player(), CarParticleType::Vertigo);
  Effects().StopParticle(Player(), CarParticleType::Vertigo);
  EXPECT_EQ(ShownOnCar().size(), 0u);

  // Played without an automatic stop, yet it ends after one second: the stop scheduled by the very
  // first play is still pending, and stopping by hand did not cancel it.
  Effects().PlayParticle(Player(), CarParticleType::Vertigo, false, 0);
  RunSeconds(0.9);
  EXPECT_EQ(ShownOnCar().size(), 1u);
  RunSeconds(0.2);
  EXPECT_EQ(ShownOnCar().size(), 0u);
}

TEST_F(EffectsTest, AnEffectIsAsBigAsItsCarWhateverSizeThePoolHandsItOutIn) {
  constexpr float kGrown = 1.8f;
  Player().Object().SetLocalScale(kOne * kGrown);
  Effects().PlayParticle(Player(), CarParticleType::Shield, false, 0);
  SceneObject& shield = *ShownOnCar().at(0);
  EXPECT_NEAR(shield.WorldScale().x, kGrown, 1e-4f);
  Effects().StopParticle(Player(), CarParticleType::Shield);

  // Spoils the scale of the stopped object, so the next play passes only if it sets the scale
  // afresh.
  shield.SetLocalScale(kOne * 0.5f);
  Player().Object().SetLocalScale(kOne);
  Effects().PlayParticle(Player(), CarParticleType::Shield, false, 0);
  // Without getting the same object back, the scale check below would prove nothing.
  ASSERT_EQ(ShownOnCar().at(0), &shield);
  EXPECT_EQ(shield.WorldScale(), kOne);
}

TEST_F(EffectsTest, AKartWithFourWheelsLeavesItsTracesOnTheRoad) {
  // Two wheels on each side, one pair 4 behind the other, all 1 above the car's origin. The
  // contact point checked below must come down to the origin's height.
  for (const Vec3& place : {Vec3(-2, 1, 0), Vec3(2, 1, 0), Vec3(-2, 1, -4), Vec3(2, 1, -4)}) {
    SceneObject& wheel = Scene::Create("Wheel", &Player().Object());
    wheel.SetLocalPosition(place);
    wheel.Add<PlayerWheelsRotation>();
  }
  RunSeconds(0.2);
  EXPECT_EQ(ShownOnCar().size(), 0u);
  Effects().ShowTrace(Player(), -kForward);
  Effects().ShowSpark(Player(), kForward);
  ASSERT_EQ(ShownOnCar("FX_taihen01").size(), 4u);
  EXPECT_EQ(ShownOnCar("FX_huohua02").size(), 4u);
  EXPECT_NEAR(ShownOnCar().front()->Find("Contact")->Position().y, Player().Object().Position().y, 0.05f);
  Effects().HideSparkAndTrace(Player());
  EXPECT_EQ(ShownOnCar().size(), 0u);
}

TEST_F(EffectsTest, OneOffEffectsClearThemselvesAwayAndOnlyAWeakDeviceLimitsThem) {
  const SceneParticleController& scene = *SceneParticleController::Instance();
  const auto playTwenty = [] {
    for (int i = 0; i < 20; ++i) Effects().PlayEffect(SceneEffect{i % 4}, kZero, nullptr);
  };
  playTwenty();
  EXPECT_EQ(scene.Object().ChildCount(), 20);
  RunSeconds(2.2);
  EXPECT_EQ(scene.Object().ChildCount(), 0);
  EXPECT_EQ(scene.particleCount(), 0);

  Service<Device>().graphicsApi = GraphicsApi::OpenGLES2;
  // Has to follow the change of graphics API, since the limit is chosen from the device here.
  QualitySetting::Init();
  playTwenty();
  EXPECT_EQ(scene.Object().ChildCount(), 13);
  EXPECT_EQ(scene.particleCount(), 13);
}

TEST_F(EffectsTest, AScrollThatDoesNotLoopEndsShortOfTheTexturesWidth) {
  SceneObject& object = Scene::Create("Scroll", nullptr);
  const Vec2& offset = object.Add<Model>().material.textureOffset;
  auto& scroll = object.Add<ParticleAnimation>();
  scroll.scrollXSpeed = -0.25f;
  scroll.isLoop = false;
  RunFrames(10);
  // Three steps of 0.25 are taken; a fourth would reach the full width, where a repeating texture
  // looks as it did at the start.
  EXPECT_EQ(offset, Vec2(-0.75f, 0));
  scroll.SetEnabled(false);
  EXPECT_EQ(offset, Vec2(0));
}

TEST_F(EffectsTest, AllTheCoinsInViewMakeOneDraw) {
  const auto addCoin = [](float z) { Templates::Instantiate("Props/Coin")->SetPosition({0, 5, z}); };
  addCoin(20);
  const DrawList one(*Camera::Main());
  // Only the two coins at 20 are in view, one being behind the camera and one too far off, so
  // three of the five are drawn.
  for (const float z : {20.0f, 20.0f, -200.0f, 500.0f}) addCoin(z);
  const DrawList three(*Camera::Main());
  ASSERT_EQ(three.solids().size(), one.solids().size());
  EXPECT_EQ(three.solids().front().mesh->TriangleCount(), 3 * one.solids().front().mesh->TriangleCount());
}

TEST_F(EffectsTest, TheDebugOverlaysShowTheDeviceAndTheRealFrameRate) {
  Service<Device>().processorCount = 6;
  Templates::Instantiate("DebugOverlays");
  RunFrames(5);
  // The rate reads zero until the first measuring period is over.
  EXPECT_THAT(Service<Canvases>().VisibleTexts(), testing::IsSupersetOf({"FPS:0.00", "processorCount:6"}));
  RunSeconds(1.2);
  EXPECT_THAT(Service<Canvases>().VisibleTexts(), testing::Contains("FPS:30.00"));
}

}  // namespace
}  // namespace Marbeck

/*
 * Checks how the hero, mecha, car and gantry models move. The first test builds the heroes from
 * their templates without a race, and the others enter level 5 and look at the running scene. They
 * all follow one pattern: trigger a motion, let game time pass with Wait, then read the animation
 * state, rotation or texture offset. Several values are read through references into live objects,
 * so what has to be compared later is copied first.
 */
#include "data/game_gui.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/render/model.h"
#include "race/cars/car_move.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_controller.h"
#include "race/props/prop_control.h"
#include "race_ui/models/player_wheels_rotation.h"
#include "race_ui/models/texture_anim.h"
#include "tests/play/play_test.h"
#include "ui/models/animator_manager.h"
#include "ui/models/animator_name_define.h"
#include "ui/models/mecha_animator_manager.h"

namespace Marbeck {
namespace {

using AnimatorNameDefine::RunState;

class HeroModelsTest : public PlayTest {
 protected:
  // Long enough for a motion to show and short enough to catch it. The mecha's entrance, for one,
  // is read after 0.2 seconds and has given way to the attack by 1.2.
  static constexpr double kMomentSeconds = 0.2;

  void EnterRace() {
    EnterLobby(R"({"CurrentChallengeLevel": 5})");
    StartRace(5);
  }

  /// The state that the hero is in a moment after the motion.
  std::string_view After(AnimatorManager& hero, void (AnimatorManager::*motion)()) {
    (hero.*motion)();
    Wait(kMomentSeconds);
    return hero.Get<Animator>()->CurrentState();
  }

  // Valid once EnterRace has run, since it goes through the race's CarManager.
  static CarMove& Car() { return *CarManager::Instance()->playerCarMove; }
};

TEST_F(HeroModelsTest, EveryHeroShowsOffInTurnAndFollowsTheControls) {
  using Hero = AnimatorManager;
  // One hero plays the whole script, so an expected state depends on the rows before it. Show
  // alternates between two states. Letting go of the left while the right is held keeps "Right",
  // ending a boost that never began keeps "Run", and after "Win" steering has no effect.
  const std::vector<std::pair<void (Hero::*)(), std::string_view>> script{
      {&Hero::Show, "Wave"},
      {&Hero::Show, "chuchang"},
      {&Hero::Show, "Wave"},
      {&Hero::Show2, "chuchang"},
      {&Hero::Setting, "Run"},
      {&Hero::LeftMoveBack, "Run"},  // a stray release must not cut the next lean short
      {&Hero::LeftMove, "Left"},
      {&Hero::RightMove, "Right"},
      {&Hero::LeftMoveBack, "Right"},
      {&Hero::RightMoveBack, "Run"},
      {&Hero::SpeedUpBack, "Run"},
      {&Hero::SpeedUp, "Boost"},
      {&Hero::SpeedUpBack, "jiasuback"},
      {&Hero::Fail, "Fail"},
      {&Hero::Setting, "Run"},
      {&Hero::Win, "Win"},
      {&Hero::LeftMove, "Win"},
  };
  // The heroes come straight from templates, so the game needs to get no further than the login
  // box.
  Until(AccountLogin);
  for (const std::string& name : GameGUI::Instance().character) {
    const SceneObject& model = *Templates::Instantiate(name);
    // The order of a template's children matters: the first is the car with its four wheels, the
    // second the hero with the animator.
    EXPECT_EQ(model.Child(0)->AllInChildren<PlayerWheelsRotation>().size(), 4u) << name;
    Hero& hero = *model.Child(1)->Get<Hero>();
    hero.Init();
    for (const auto& [motion, state] : script) EXPECT_EQ(After(hero, motion), state) << name;
  }
}

TEST_F(HeroModelsTest, EachRacerTurnsIntoItsOwnMechaAndSitsDownAgain) {
  EnterRace();
  for (const CarMove* car : CarManager::Instance()->carMoveList) {
    // The type taken from the car's id names both models. A racer of type 2 must have Hero2 in the
    // car and Mecha2 for the change of shape.
    const int type = IDTool::GetModelType(car->carId);
    EXPECT_TRUE(car->propCon->carTrans->Find(fmt::format("Hero{}", type)));
    EXPECT_TRUE(car->propCon->shapeShiftTrans->Find(fmt::format("Mecha{}", type)));
  }
  const auto& hero = *Car().Object().GetInChildren<AnimatorManager>();
  const auto& mecha = *Car().Object().GetInChildren<MechaAnimatorManager>();
  EXPECT_EQ(hero.animState, RunState);

  // The readings fall at 0.2, 1.2 and 3.2 seconds after the start: entrance, attack, and back in
  // the car.
  Car().propCon->StartShapeShift(1);
  Wait(kMomentSeconds);
  EXPECT_EQ(mecha.animState, AnimatorNameDefine::ChuChangkState);
  Wait(1);
  EXPECT_EQ(mecha.animState, AnimatorNameDefine::Attack1State);
  Wait(2);
  EXPECT_TRUE(hero.IsActive());
  // The seated hero's leg is squashed almost flat in y, not switched off.
  EXPECT_LT(hero.Object().FindDescendant("LegL")->LocalScale().y, 0.01f);
}

TEST_F(HeroModelsTest, WheelsAndTheGantrysLitBannerStandStillInAPause) {
  EnterRace();
  const std::vector<TextureAnim*> scrolls = Scene::FindComponents<TextureAnim>();
  ASSERT_EQ(scrolls.size(), 2u) << "the start's gantry and the finish's";
  const Material& banner = scrolls.front()->Get<Model>()->material;
  EXPECT_TRUE(banner.unlit);
  // A reference, so it follows the scrolling. The pause check below needs the copy in scroll.
  const Vec2& offset = banner.textureOffset;
  const SceneObject& front = *Car().Object().FindDescendant("FrontLeft");
  const SceneObject& rear = *Car().Object().FindDescendant("RearLeft");

  // A roll about the x axis leaves the wheel's right vector where it is, so only steering gives it
  // a z part. A turn of 45 degrees would make that about -0.71. The rear wheels roll but must not
  // steer.
  Car().yMaxRotate = 45;
  Wait(kMomentSeconds);
  EXPECT_LT((front.LocalRotation() * kRight).z, -0.01f);
  EXPECT_NEAR((rear.LocalRotation() * kRight).z, 0, 1e-4f);

  GameController::Instance()->PauseGame();
  const Quat roll = rear.LocalRotation();
  const Vec2 scroll = offset;
  Wait(1);
  EXPECT_EQ(rear.LocalRotation(), roll);
  EXPECT_EQ(offset, scroll);

  // Moving again after the pause proves that the wheel and the banner had not simply stood still
  // all along.
  GameController::Instance()->ResumeGame();
  Wait(1);
  EXPECT_NE(rear.LocalRotation(), roll);
  EXPECT_NE(offset, scroll);
}

TEST_F(HeroModelsTest, TheGantrysWordsStandStillWhileItsChequersRun) {
  EnterRace();
  Wait(3);
  // A word that scrolled would be cut by the banner's edge for much of each turn.
  std::vector<std::string> words;
  // Looks the banners up by texture. The list of names afterwards makes sure that both were found,
  // as the checks inside the loop would also pass if none were.
  for (const Model* model : Scene::FindComponents<Model>()) {
    const std::string& texture = model->material.texture;
    if (texture != "gantry_banner" && texture != "finish_banner") continue;
    words.push_back(texture);
    EXPECT_FALSE(model->Get<TextureAnim>()) << texture;
    EXPECT_EQ(model->material.textureOffset, Vec2(0)) << texture;
  }
  EXPECT_THAT(words, testing::UnorderedElementsAre("gantry_banner", "finish_banner"));
  for (const TextureAnim* scroll : Scene::FindComponents<TextureAnim>()) {
    EXPECT_NE(scroll->Get<Model>()->material.textureOffset, Vec2(0));
  }
}

}  // namespace
}  // namespace Marbeck

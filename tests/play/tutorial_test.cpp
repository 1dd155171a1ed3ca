/*
 * Plays the tutorial through the same buttons a player taps, and checks which guide steps appear,
 * in what order, and what they leave in the profile. Some tests play on from an empty folder,
 * others enter the lobby with a profile patched to the moment before a lesson, and others force a
 * step with ShowStep() where it would not come by itself. A step's state in the profile is true
 * while the step is still due and false once it has been taken.
 */
#include "lobby/guide/breathing_effect.h"
#include "lobby/guide/finger_guide_effect.h"
#include "lobby/guide/ui_guide_controllor.h"
#include "platform/core/enum_names.h"
#include "platform/core/scene.h"
#include "race/cars/car_move.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_data.h"
#include "race/items/pickups.h"
#include "race/props/prop_control.h"
#include "tests/play/play_test.h"
#include "tools/driver/samples.h"
#include "ui/global_const.h"
#include "ui/navigation/box_manager.h"

namespace Marbeck {
namespace {

using enum UIGuideType;
using testing::ElementsAre;
using testing::IsSupersetOf;

class Tutorial : public PlayTest {
 protected:
  static void ShowStep(UIGuideType step) { UIGuideControllor::Instance()->Show(step); }

  // The first GetButton claims the day's reward and the second closes the box that shows it. It
  // ends by waiting for a guide step, so it suits only a profile in which one is due after the
  // sign-in.
  void SignInByTaps() {
    Tap("RewardsTab");
    Tap("SigInButton");
    Tap("GetButton");
    Until(SignInReward);
    Tap("GetButton");
    Until(UIGuide);
  }
};

TEST_F(Tutorial, TapsAloneLeadFromAnEmptyFolderToLevelFive) {
  Register();
  LogIn();
  // RewardsTab must be tappable too, because the sign-in that follows starts there.
  const auto isInLobbyAtLevelThree = [this] {
    return Player().GetCurrentChallengeLevel() == 3 && CanTap("RewardsTab");
  };
  std::vector<UIGuideType> steps = PlayOn(isInLobbyAtLevelThree, 750);
  ASSERT_GE(steps.size(), 6);
  // The order of the first six steps is fixed; the later ones are only required to occur, since
  // when they come depends on how the races go.
  EXPECT_THAT(std::span(steps).first(6),
              ElementsAre(MainInterfaceStartGameGuide, LevelInfoGuide, GamePlayerUILeftGuide, GamePlayerUIRightGuide,
                          GamePlayerUIUseCurPropGuide, GameEndingScoreNextGuide));
  EXPECT_THAT(steps,
              IsSupersetOf({GamePlayerUIUseFlyBmobGuide, GamePlayerUIUseSpeedupGuide, GameEndingScoreCloseGuide}));

  SignInByTaps();
  steps = PlayOn([this] { return Shows("Race 5") && GlobalConst::InLobby(); }, 750);
  EXPECT_THAT(steps, IsSupersetOf({MainInterfaceUpgradeGuide, CharaterDetailGuide, LeftRoleGuide,
                                   MainInterfaceStartGameGuide, LevelInfoGuide}));
  for (const UIGuideType step :
       {LevelInfoGuide, CharaterDetailGuide, GameEndingScoreNextGuide, GameEndingScoreCloseGuide, LeftRoleGuide}) {
    EXPECT_FALSE(Player().GetUIGuideState(step)) << EnumName(step);
  }
  EXPECT_THAT(Player().GetModelState(), ElementsAre(102));
  EXPECT_GT(Count(ItemType::Coin), 500);

  Restart();
  ReturnToLobby();
  EXPECT_EQ(Player().GetCurrentChallengeLevel(), 5);
}

TEST_F(Tutorial, TheCopiesOnTheTrackSteerAndUseThePropForThePlayer) {
  EnterLobby();
  StartRace(1);
  // Takes the next step and returns how far the car moved sideways in the second after the tap.
  // The race is paused while a step is shown, so the offset read before the tap is the one the car
  // starts from.
  const auto offsetChangeOfNextStep = [this] {
    Until(UIGuide);
    const Json before = driver->State()["race"];
    EXPECT_TRUE(before["paused"].AsBool());
    Tap("GuideButton");
    Wait(1);
    return driver->State()["race"]["offset"].AsFloat() - before["offset"].AsFloat();
  };
  // The left step comes first and raises the offset; the right step lowers it.
  EXPECT_GT(offsetChangeOfNextStep(), 3);
  EXPECT_LT(offsetChangeOfNextStep(), -3);
  EXPECT_FALSE(CanTap("PauseButton"));

  // The third step uses the prop. A drift here would mean that the release of a button from the
  // steps before was lost.
  EXPECT_NEAR(offsetChangeOfNextStep(), 0, 0.5) << "a steering button is still held";
  EXPECT_EQ(static_cast<int>(GameData::Instance()->itemUseCount), 1);
  EXPECT_TRUE(CanTap("PauseButton"));
}

TEST_F(Tutorial, TheLessonOnPropsHasOneToUseWhenOpponentsTookEveryBoxOnTheWay) {
  EnterLobby();
  StartRace(1);
  for (const UIGuideType step : {GamePlayerUILeftGuide, GamePlayerUIRightGuide}) {
    Until(UIGuide);
    ASSERT_EQ(GuideStep(), step);
    Tap("GuideButton");
  }
  // The last car in the list stands in for the opponents; the boxes are taken in its name, so the
  // player gets nothing from them.
  PropControl& opponent = *CarManager::Instance()->carMoveList.back()->propCon;
  // Runs again at each poll, so boxes that become active later are taken too, until the lesson on
  // props appears.
  const auto opponentTakesEveryBox = [&opponent] {
    for (RandomProp* box : Scene::FindComponents<RandomProp>()) {
      if (box->Object().Find("Trigger")->ActiveSelf()) box->GetItem(&opponent);
    }
    return GuideStep().has_value();
  };
  ASSERT_TRUE(driver->WaitUntil(opponentTakesEveryBox, kPatienceSeconds));
  ASSERT_EQ(GuideStep(), GamePlayerUIUseCurPropGuide);
  Tap("GuideButton");
  EXPECT_EQ(static_cast<int>(GameData::Instance()->itemUseCount), 1);
}

TEST_F(Tutorial, EveryStepHasAButtonThatIsTheOnlyWayOn) {
  EnterLobby();
  // No step is hidden before the next is shown, so each replaces the one before it.
  for (const auto& step : EnumMembers<UIGuideType>()) {
    ShowStep(step.value);
    driver->Back();
    Wait(0.1);
    EXPECT_EQ(GuideStep(), step.value);
    EXPECT_THAT(Driver::Buttons(), ElementsAre(testing::Field(&EventSystem::TapTarget::name, "GuideButton")))
        << step.name;
  }
  // With the step gone, the screen from before the first one must be current again.
  UIGuideControllor::Instance()->Hide(LeftRoleGuide);
  EXPECT_EQ(CurrentModule(), MainInterface) << "steps that replace each other forgot the screen under them";
}

TEST_F(Tutorial, AStepGivesWayToABoxThatOpensOverIt) {
  EnterLobby();
  ShowStep(MainInterfaceStartGameGuide);
  ShowModule(DiscountGift);
  Until(DiscountGift);
  EXPECT_FALSE(Shows("Tap Story"));
  // Back closes the box, after which the same step must return with its text and button.
  driver->Back();
  Until(UIGuide);
  EXPECT_TRUE(Shows("Tap Story") && CanTap("GuideButton"));
}

TEST_F(Tutorial, LevelThreeTeachesTheUpgradeOfTheFirstHeroWhoeverIsOnShow) {
  EnterLobby(R"({"CurrentChallengeLevel":3,"IsUIGuideEnd":false,"UIGuide":{"CharaterDetailGuide":true}})");
  // Puts another hero on show, so that the lesson has to find the first one by itself.
  Tap("RightButton");
  SignInByTaps();
  EXPECT_THAT(PlayOn([] { return Player().GetModelState() == std::vector{102}; }, 10),
              ElementsAre(MainInterfaceUpgradeGuide, CharaterDetailGuide));
  EXPECT_FALSE(Player().GetUIGuideState(CharaterDetailGuide));
  ReturnToLobby();
}

TEST_F(Tutorial, LevelFourLendsTheLastHeroAndEndsTheTutorial) {
  EnterLobby(
      R"({"CurrentChallengeLevel":4,"IsUIGuideEnd":false,"UIGuide":{"LeftRoleGuide":true,"LevelInfoGuide":true}})");
  Tap("RightButton");
  SignInByTaps();
  EXPECT_THAT(PlayOn(GlobalConst::InRace, 20), ElementsAre(LeftRoleGuide, MainInterfaceStartGameGuide, LevelInfoGuide));
  // 505 is selected but the model state holds only 101: the hero is lent for this race, and 101 is
  // selected again once the player is back in the lobby.
  EXPECT_EQ(Player().GetSelectedModel(), 505);
  EXPECT_THAT(Player().GetModelState(), ElementsAre(101));
  EXPECT_TRUE(Player().GetIsUIGuideEnd());
  EXPECT_FALSE(Player().GetUIGuideState(LeftRoleGuide) || Player().GetUIGuideState(LevelInfoGuide));

  Until(GamePlayerUI);
  Wait(5);
  Tap("PauseButton");
  Tap("BackButton");
  ReturnToLobby();
  EXPECT_EQ(Player().GetSelectedModel(), 101);
}

TEST_F(Tutorial, TheFirstTimeOutTeachesTheRevive) {
  EnterLobby(R"({"CurrentChallengeLevel":7,"UIGuide":{"GameRebornGuide":true}})");
  StartRace(7);
  // Uses up the whole race time at once, which brings on the time-out without driving the race.
  CarManager::Instance()->playerUseTime = CarManager::Instance()->totalUseTime;
  Until(UIGuide);
  EXPECT_EQ(GuideStep(), GameRebornGuide);
  Tap("GuideButton");
  Until(GamePlayerUI);
  EXPECT_FALSE(Player().GetUIGuideState(GameRebornGuide));
}

TEST_F(Tutorial, TheResultBoxLessonWaitsForARaceWithAResultBox) {
  EnterLobby(R"({"UIGuide":{"GameEndingScoreNextGuide":true}})");
  ASSERT_TRUE(ShowSample(GamePassedGfit));
  // Closes at most three boxes, and stops early when another module is current, since CloseButton
  // may then be gone.
  for (int bag = 0; bag < 3 && CurrentModule() == GamePassedGfit; ++bag) Tap("CloseButton");
  Wait(0.5);
  EXPECT_EQ(CurrentModule(), MainInterface);
  EXPECT_TRUE(Player().GetUIGuideState(GameEndingScoreNextGuide));
}

TEST_F(Tutorial, TheCopyOfARaceButtonDoesNothingWhereThereIsNoRace) {
  EnterLobby();
  for (const UIGuideType step : {GameRebornGuide, GameEndingScoreNextGuide, GameEndingScoreCloseGuide,
                                 GamePlayerUILeftGuide, GamePlayerUIRightGuide, GamePlayerUIUseCurPropGuide,
                                 GamePlayerUIUseFlyBmobGuide, GamePlayerUIUseSpeedupGuide}) {
    // These steps belong to a race but are forced in the lobby, where their button must neither
    // fail nor leave the main screen.
    ShowStep(step);
    Tap("GuideButton");
    Wait(0.7);  // past the release of a steering button
    EXPECT_EQ(CurrentModule(), MainInterface) << EnumName(step);
  }
}

TEST_F(Tutorial, TheFingerAndTheBreathingObeyTheHost) {
  EnterLobby();
  // The message goes out before the object exists, so its effects start under the new setting. The
  // 1.3 s wait belongs with the expected scale of 1.1: the scale changes over time, so another
  // wait needs another value.
  const auto hint = [this](std::string message, std::string text) -> SceneObject& {
    driver->SendHostMessage(std::move(message), std::move(text));
    Wait(0.1);
    SceneObject& object = Scene::Create("Hint");
    object.Add<FingerGuideEffect>();
    object.Add<BreathingEffect>();
    Wait(1.3);
    return object;
  };
  const SceneObject& plain = hint("SetPlayFingerGuideState", "false");
  EXPECT_FALSE(plain.Find("FingerGuide"));
  EXPECT_NEAR(plain.LocalScale().x, 1.1, 0.02);
  EXPECT_TRUE(hint("SetPlayFingerGuideState", "true").Find("FingerGuide/Finger"));
  EXPECT_EQ(hint("SetPayVersionType", "2").LocalScale(), kOne);
}

}  // namespace
}  // namespace Marbeck

/*
 * Drives races through keys, taps and the back key, then checks the module on top, the texts and
 * buttons on show, and the race, car and item data behind them. Most tests begin with Start, which
 * prepares the profile before a race on an empty road, so that a change in counts or time comes
 * from the test's own steps. Those that examine the intro or the opening countdown start a sample
 * race themselves. Waits sit just before and just after an expected moment, so changing a
 * countdown or cooldown in the game means changing them here.
 */
#include "race/presenters/race_hud.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "race/flow/game_controller.h"
#include "race/presenters/race_boxes.h"
#include "race_ui/hud/game_player_ui_controllor.h"
#include "shop/offers/pay_json_data.h"
#include "tests/play/race_play_test.h"
#include "tools/driver/samples.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck {
namespace {

class Hud : public RacePlayTest {
 protected:
  // Level 12 is far enough on that no button is held back for teaching, which happens up to level
  // 2. The changes must go in before the race starts; the default "{}" changes nothing.
  void Start(int level, std::string_view changes = "{}") {
    EnterLobby(R"({"CurrentChallengeLevel": 12})");
    Patch(changes);
    StartQuietRace(level);
  }
  // Runs one frame after the event, so that the caller can check its effect at once. Press
  // therefore takes two frames.
  void Send(Key key, KeyAction action) {
    Service<Input>().key.Raise(key, action);
    driver->Frame();
  }
  void Press(Key key) {
    Send(key, KeyAction::Down);
    Send(key, KeyAction::Up);
  }
  static bool IsAlarmSounding() {
    return std::ranges::any_of(Scene::FindComponents<AudioSource>(), [](const AudioSource* source) {
      // A silent source is ruled out first, so its clip is never touched. Just the end of the
      // clip's name has to match.
      return source->IsPlaying() && source->clip()->name().ends_with("Fuelout");
    });
  }
};

TEST_F(Hud, TheRaceWaitsForTheCountdownWhichIgnoresTheBackKey) {
  EnterLobby(R"({"CurrentChallengeLevel": 12})");
  StartSampleRace(kRankLevel);
  ASSERT_TRUE(driver->WaitForModule(GameSkill, kPatienceSeconds));
  driver->Back();
  // Brackets the end of the countdown: at 3.1 seconds the race still stands, at 3.6 it runs. The
  // back key pressed at the start must neither close the countdown nor open the pause box.
  Wait(3.1);
  EXPECT_EQ(CurrentModule(), GameSkill);
  EXPECT_TRUE(Data().IsPause);
  EXPECT_FALSE(CanTap("SteerLeft"));

  Wait(0.5);
  EXPECT_FALSE(Data().IsPause);
  EXPECT_TRUE(CanTap("SteerLeft"));
}

TEST_F(Hud, TheBackKeyCannotPauseARaceThatStandsStill) {
  EnterLobby(R"({"CurrentChallengeLevel": 12})");
  StartSampleRace(kTimedLevel);
  // GamePlayerUI is on top twice, during the intro before GameSkill and again once the race runs,
  // hence the repeated waits below.
  Until(GamePlayerUI);
  driver->Back();
  EXPECT_EQ(CurrentModule(), GamePlayerUI) << "during the intro";

  Until(GameSkill);
  Until(GamePlayerUI);
  // With no seconds left the race is over, and 0.2 seconds later the revive box isn't up yet. The
  // back key must not slip a pause box into that gap.
  LeaveSeconds(0);
  Wait(0.2);
  driver->Back();
  EXPECT_EQ(CurrentModule(), GamePlayerUI) << "before the revive box";
}

TEST_F(Hud, TheFirstTwoLevelsHoldBackWhatIsNotYetTaught) {
  EnterLobby();
  // The race is level 1 each time; it is the player's frontier that unlocks buttons. At 1 all six
  // are locked, at 2 the first three open, and at 3 the items open as well.
  for (const int frontier : {1, 2, 3}) {
    Player().SetCurrentChallengeLevel(frontier);
    StartQuietRace(1);
    for (const char* name : {"PropButton", "GiftButton", "PauseButton"}) EXPECT_EQ(CanTap(name), frontier > 1) << name;
    for (const char* name : {"SpeedUpButton", "FlyBombButton", "ShieldButton"}) {
      EXPECT_EQ(CanTap(name), frontier > 2) << name;
    }
    Props().GetProp(PropId(PropType::Mine));
    Tap("PropButton");
    EXPECT_EQ(CanTap("PropButton"), frontier > 1);
  }
}

TEST_F(Hud, KeysSteerAndFireAtOnce) {
  Start(kRankLevel);
  Props().GetProp(PropId(PropType::Mine));
  // A stays down through the other keys: Space uses up the held mine and 3 raises the shield while
  // the car keeps moving left, which raises xOffset.
  Send(Key::A, KeyAction::Down);
  Press(Key::Space);
  Press(Key::Digit3);
  Wait(0.5);
  EXPECT_EQ(Props().curHavePropId, 0);
  EXPECT_TRUE(Props().isShield);
  EXPECT_GT(Car().xOffset, 1);

  // The newer key wins while both are down, and letting it go falls back to A, which is still
  // held.
  Send(Key::Right, KeyAction::Down);
  EXPECT_TRUE(Car().isTurnRight && !Car().isTurnLeft);
  Send(Key::Right, KeyAction::Up);
  EXPECT_TRUE(Car().isTurnLeft && !Car().isTurnRight);
  Send(Key::A, KeyAction::Up);
  EXPECT_FALSE(Car().isTurnLeft || Car().isTurnRight);
}

TEST_F(Hud, AKeyHeldSinceThePauseSteersOnceItRepeats) {
  Start(kRankLevel);
  Tap("PauseButton");
  Until(GamePause);
  // The key goes down while the pause box is on top, so the race sees nothing but its repeats.
  // They alone must start the steering, and the release must still end it.
  Send(Key::Left, KeyAction::Down);
  Tap("ContinueButton");
  Until(GamePlayerUI);
  for (int repeat = 0; repeat < 2; ++repeat) Send(Key::Left, KeyAction::Repeat);
  EXPECT_TRUE(Car().isTurnLeft);
  Send(Key::Left, KeyAction::Up);
  EXPECT_FALSE(Car().isTurnLeft);
}

TEST_F(Hud, AnItemCoolsDownOnlyWhileTheRaceRuns) {
  Start(kRankLevel);
  Tap("FlyBombButton");
  EXPECT_EQ(Count(ItemType::FlyBomb), 2);
  EXPECT_TRUE(Shows("X2"));

  Tap("PauseButton");
  // Ten seconds in the pause box must not count, so the next tap leaves 2 bombs. Five seconds of
  // racing are enough, and the tap after them leaves 1.
  Wait(10);
  Tap("ContinueButton");
  Until(GamePlayerUI);
  Tap("FlyBombButton");
  EXPECT_EQ(Count(ItemType::FlyBomb), 2);

  Wait(5);
  Tap("FlyBombButton");
  EXPECT_EQ(Count(ItemType::FlyBomb), 1);
}

TEST_F(Hud, AMissingItemIsBoughtOrOffered) {
  Start(kRankLevel, R"({"Item": {"SpeedUp": 0, "ProtectShield": 0}})");
  // Without diamonds the tap leads to an offer that pauses the race, and closing it must give no
  // item.
  Tap("SpeedUpButton");
  Until(GiftPackage);
  EXPECT_TRUE(Data().IsPause);
  Tap("CloseButton");
  Until(GamePlayerUI);
  EXPECT_FALSE(Data().IsPause);
  EXPECT_FALSE(Props().isSpeedUp || Props().isShield);

  // A speed-up costs 50, so 70 diamonds leave 20. The item's count stays at 0 because the bought
  // one is used straight away.
  GiveJewels(70);
  Tap("SpeedUpButton");
  EXPECT_TRUE(driver->WaitUntil([] { return Props().isSpeedUp; }, kPatienceSeconds));
  EXPECT_EQ(Count(ItemType::Jewel), 20);
  EXPECT_EQ(Count(ItemType::SpeedUp), 0);
}

TEST_F(Hud, ASecondItemBoughtWhileTheFirstWaitsForTheWalletIsBoughtToo) {
  Start(kRankLevel, R"({"Item": {"SpeedUp": 0, "FlyBomb": 0}})");
  GiveJewels(200);
  // The second tap doesn't wait for the first purchase to be settled. Both must be charged, 200 -
  // 50 - 60 = 90, and both must count as used.
  Tap("SpeedUpButton");
  Tap("FlyBombButton");
  EXPECT_TRUE(driver->WaitUntil([] { return Count(ItemType::Jewel) == 200 - 50 - 60; }, kPatienceSeconds));
  EXPECT_EQ(Data().itemUseCount, 2);
}

TEST_F(Hud, TelvossSellsSingleShieldsAndOnePaidForTooLateComesBack) {
  Start(kRankLevel, R"({"Item": {"ProtectShield": 0}})");
  PlatformSetting::Instance()->payVersionType = PayVersionItemType::Telvoss;
  // Only here does the edition change under a running race; the button looks again as its count is shown again.
  Player().SetItemNum(ItemType::ProtectShield, 0);
  GiveJewels(20000);  // more than the edition tops up
  Tap("ShieldButton");
  EXPECT_TRUE(driver->WaitUntil([] { return Props().isShield; }, kPatienceSeconds));
  const int jewels = Count(ItemType::Jewel);
  EXPECT_LT(jewels, 20000);

  // The running shield is ended so that a second can be bought. Hide3DObject then comes before the
  // wallet has answered: the balance first falls and then returns to the amount after the first
  // shield, and just that first one counts as used.
  Props().StopShield();
  GamePlayerUIControllor::Instance()->UseShieldProp();
  GameController::Instance()->Hide3DObject();
  EXPECT_TRUE(driver->WaitUntil([jewels] { return Count(ItemType::Jewel) < jewels; }, kPatienceSeconds));
  EXPECT_TRUE(driver->WaitUntil([jewels] { return Count(ItemType::Jewel) == jewels; }, kPatienceSeconds))
      << "its diamonds come back";
  EXPECT_EQ(Data().itemUseCount, 1);
}

TEST_F(Hud, NoButtonOpensAnOfferThatIsSwitchedOffOrAPackThatIsntSold) {
  EnterLobby(R"({"CurrentChallengeLevel": 12})");
  // Goes through every member of the enum, so an edition added later is tested too. The host
  // message carries its number as text.
  for (const auto& edition : EnumMembers<PayVersionItemType>()) {
    SCOPED_TRACE(edition.name);
    driver->SendHostMessage("SetPayVersionType", std::to_string(static_cast<int>(edition.value)));
    driver->SendHostMessage("SetPayButtonText", "Buy now");
    Patch(R"({"Item": {"ProtectShield": 0}})");
    StartQuietRace(kRankLevel);
    // The pit-stop pack is shown where it is on offer, but no edition sells it for money.
    EXPECT_EQ(CanTap("GiftButton"), PayJsonData::Instance().GetIsActivedState(PayType::InnerGameGift));
    if (CanTap("GiftButton")) {
      Tap("GiftButton");
      Until(LevelGift);
      EXPECT_FALSE(CanTap("BuyButton"));
      EXPECT_TRUE(Shows("Not on sale"));
      Tap("CloseButton");
      Until(GamePlayerUI);
    }
    // An empty shield button that would open the unsold pack is grey and still.
    const bool sellsSingleShields = edition.value == PayVersionItemType::Telvoss;
    EXPECT_EQ(CanTap("ShieldButton"), sellsSingleShields);
    const auto* hud = GamePlayerUIControllor::Instance();
    EXPECT_FALSE(hud->Part("ShieldButton/ProtectShieldParticle").ActiveSelf());
    // The label X0 is demanded except in the edition that sells single shields.
    EXPECT_TRUE(Shows("X0") || sellsSingleShields);
    // Leaves through the pause box, so that the next edition begins with a race of its own.
    Tap("PauseButton");
    Tap("BackButton");
    ReturnToLobby();
  }
}

TEST_F(Hud, APauseEndsWithACountdown) {
  Start(kRankLevel);
  driver->Back();
  Until(GamePause);
  const float distance = Car().moveLen;
  // The second back press starts the countdown and the third, two seconds in, must be ignored.
  // After 4.2 seconds the car still stands and after 4.8 it moves; had the third press begun the
  // countdown anew, it would be just 2.8 seconds old by then.
  driver->Back();
  Wait(2);
  driver->Back();
  Wait(2.2);
  EXPECT_EQ(CurrentModule(), GameResume);
  EXPECT_EQ(Car().moveLen, distance);

  Wait(0.6);
  EXPECT_GT(Car().moveLen, distance);
  driver->Back();
  EXPECT_EQ(CurrentModule(), GamePause);
}

TEST_F(Hud, RestartingCostsStaminaAndLeavingEarnsNothing) {
  // One point of stamina pays for the first restart. The second finds none and brings up an offer,
  // and refusing that leads back to the pause box with the race still stopped.
  Start(kRankLevel, R"({"Item": {"Strength": 1}})");
  const int coins = Count(ItemType::Coin);
  Tap("PauseButton");
  Tap("RestartButton");
  EXPECT_EQ(Count(ItemType::Strength), 0);
  Until(GameSkill);

  // Stands for coins collected in this race. They must not reach the balance when the player
  // leaves.
  Data().curCoin = 50;
  Tap("PauseButton");
  Tap("RestartButton");
  Until(GiftPackage);
  driver->Back();
  Until(GamePause);
  EXPECT_TRUE(Data().IsPause);

  Tap("BackButton");
  ReturnToLobby();
  EXPECT_EQ(Count(ItemType::Coin), coins);
}

TEST_F(Hud, TheAlarmOfTheLastSecondsStopsWithTheCountdownOrTheRace) {
  Start(kEndless);
  // LeaveSeconds moves the end of the race, not its clock. One second later 8.5 are left, so a
  // text that is exactly "8" replaces the usual clock.
  LeaveSeconds(9.5f);
  Wait(1);
  EXPECT_THAT(driver->Texts(), testing::Contains("8"));
  EXPECT_FALSE(Shows("0:08:"));
  EXPECT_TRUE(IsAlarmSounding());

  // More time ends the last-seconds display: 20.7 seconds are left after the wait, which the clock
  // shows as 0:20.
  LeaveSeconds(20.9f);
  Wait(0.2);
  EXPECT_TRUE(Shows("0:20:"));
  EXPECT_FALSE(IsAlarmSounding());

  LeaveSeconds(2.5f);
  Until(GameReborn);
  EXPECT_FALSE(IsAlarmSounding());
}

TEST_F(Hud, TheAlarmHoldsWhileAnOfferStopsTheRace) {
  Start(kEndless, R"({"Item": {"SpeedUp": 0}})");
  for (const auto& [button, offer] : {std::pair{"SpeedUpButton", GiftPackage}, {"GiftButton", LevelGift}}) {
    LeaveSeconds(9.5f);
    Wait(1);
    ASSERT_TRUE(IsAlarmSounding());
    Tap(button);
    Until(offer);
    // Had time gone on, 8.5 seconds would have dropped to 7 here. It stands still instead, so the
    // digit is the same after closing, and the alarm must resume without waiting for a new one.
    Wait(1.5);
    EXPECT_FALSE(IsAlarmSounding()) << button;

    Tap("CloseButton");
    ASSERT_TRUE(driver->WaitUntil([] { return !Data().IsPause; }, kPatienceSeconds));
    driver->Frame();
    EXPECT_TRUE(IsAlarmSounding()) << button << " with the same digit";
  }
}

TEST_F(Hud, ToastsAreDroppedWhileOneShowsAndFeedbackCleansUp) {
  Start(kRankLevel);
  // Stops the race before objects are counted, so that the difference comes from the feedback
  // alone.
  Data().IsPause = true;
  const std::size_t objects = Scene::ObjectCount();
  Service<RaceHud>().ShowUse(201, PropId(PropType::Mine));
  Service<RaceHud>().ShowUse(301, PropId(PropType::Mine));
  Service<RaceFeedback>().ShowWeedOut(401);
  Service<RaceFeedback>().DropCoin(Car().Object().Position(), 3);
  Wait(0.8);
  EXPECT_TRUE(Shows("Sumira used"));
  EXPECT_TRUE(Shows("Passed Feloni"));
  EXPECT_GT(Scene::ObjectCount(), objects);

  // The second use is dropped, not queued: 1.8 seconds after both calls no such toast is left,
  // where a queued one would now be showing.
  Wait(1);
  EXPECT_FALSE(Shows(" used"));
  Wait(3);
  EXPECT_EQ(Scene::ObjectCount(), objects);
}

TEST_F(Hud, ThePaidGiftOnTheTrackCanBeClosedOnlyAfterItsCountdown) {
  Start(kRankLevel);
  GameController::Instance()->PauseGame();
  Service<RaceBoxes>().ShowLevelGift(PayType::InnerGameGift, [] { ADD_FAILURE() << "nothing was bought"; });
  Wait(4.2);
  // At 4.2 seconds the back key must do nothing, and at 4.7 it closes the gift and lets the race
  // go on. The callback fails the test if closing is taken for buying.
  driver->Back();
  EXPECT_EQ(CurrentModule(), LevelGift);
  EXPECT_FALSE(CanTap("CloseButton"));

  Wait(0.5);
  EXPECT_TRUE(CanTap("CloseButton"));
  driver->Back();
  EXPECT_FALSE(Data().IsPause);
}

TEST_F(Hud, TheFreeGiftOnTheTrackIsTakenOnce) {
  Start(kRankLevel);
  const int coins = Count(ItemType::Coin);
  int timesTaken = 0;
  GameController::Instance()->PauseGame();
  Service<RaceBoxes>().ShowLevelGift(PayType::FreeInnerGameGift, [&] { ++timesTaken; });
  Wait(1);
  // The position is looked up once, since the first tap may remove the button. The second tap then
  // lands on the same spot and must not pay out again.
  const Vec2 button = Driver::Locate("BuyButton").value();
  driver->Tap(button);
  driver->Tap(button);

  EXPECT_EQ(timesTaken, 1);
  EXPECT_EQ(Count(ItemType::Coin), coins + 200);
  EXPECT_TRUE(Player().GetYizeGiftGetedState(kRankLevel));
  EXPECT_FALSE(Data().IsPause);
  // The back key opening the pause box shows that the race has the input again.
  driver->Back();
  EXPECT_EQ(CurrentModule(), GamePause);
}

}  // namespace
}  // namespace Marbeck

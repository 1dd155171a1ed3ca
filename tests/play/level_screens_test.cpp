/*
 * Plays the way from the lobby over the level map and the level box into a race and back, and
 * checks what the profile keeps of it. Tests prepare a profile as JSON, in which lists such as
 * "0|0|0|0|3" hold one entry per level, starting with level 1, so that this one means three
 * failures on level 5. OpenLevel builds on OpenMap, and both end in Reach, which clears away a
 * gift that has opened by itself. Several tests lend the player hero 505 for a test drive and
 * follow who is selected before, during and after the race.
 */
#include "data/tables/game_level_data.h"
#include "data/tables/level_data.h"
#include "lobby/levels/level_info_controllor.h"
#include "lobby/levels/level_select_controllor.h"
#include "platform/core/assets.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_controller.h"
#include "race/flow/game_data.h"
#include "shop/gifts/auto_gift_checker.h"
#include "shop/offers/pay_json_data.h"
#include "tests/play/play_test.h"
#include "ui/navigation/box_manager.h"
#include "ui/shell/loading_page.h"
#include "ui/widgets/my_click_trigger.h"

namespace Marbeck {
namespace {

class LevelScreensPlay : public PlayTest {
 protected:
  /// Closes the gifts that open by themselves over the module.
  void Reach(UISceneModuleType module) {
    // The wait gives a gift time to open. Back is pressed just when something else is on top,
    // since otherwise it would leave the module itself, and it closes a single box.
    Wait(1);
    if (CurrentModule() != module) driver->Back();
    Until(module);
  }

  // Starts from the lobby and needs a current level of at least 4, because below that the button
  // leads straight to the level box.
  void OpenMap() {
    Tap("LevelGameButton");
    Reach(LevelSelect);
  }

  void OpenLevel(int level) {
    OpenMap();
    Tap(fmt::format("LevelItem{}", level));
    Reach(LevelInfo);
  }

  /// The stop's colour, followed by a "*" for each star.
  static std::string LookOf(int level) {
    // Builds the path below the stop, such as LevelItem3/IconImage, and looks it up in the map's
    // controller.
    const auto part = [level](std::string_view path) -> SceneObject& {
      return LevelSelectControllor::Instance()->Part(fmt::format("LevelItem{}/{}", level, path));
    };
    std::string look;
    // The colour is found by comparing the stop's sprite with the four known ones. If none
    // matches, the result has no colour and the comparison in the test fails.
    for (const std::string colour : {"color", "green", "yellow", "gray"}) {
      if (part("IconImage").Get<Image>()->sprite == Service<Sprites>().Find("btn_level_" + colour)) look = colour;
    }
    for (const SceneObject* star : part("StarContainer/YellowStarTran").Children()) {
      // A star inside a hidden container does not count, hence the check through the whole
      // hierarchy.
      if (star->ActiveInHierarchy()) look += '*';
    }
    return look;
  }
};

TEST_F(LevelScreensPlay, TheMapOpensAtTheCurrentLevelAndDrawsEachStopsState) {
  EnterLobby(R"({"CurrentChallengeLevel":23,"LevelStarState":"3|1|2"})");
  OpenMap();
  // The three stored entries cover levels 1 to 3. Level 4 has none but is already passed, so it is
  // green without stars. Level 23 is the current one, and 24 is still locked.
  const std::pair<int, const char*> looks[] = {{1, "color***"}, {2, "green*"},  {3, "green**"},
                                               {4, "green"},    {23, "yellow"}, {24, "gray"}};
  for (const auto& [level, look] : looks) EXPECT_EQ(LookOf(level), look) << level;
  EXPECT_NEAR(Driver::Locate("LevelItem23").value().x, 400, 2);
  // Stop 24 is locked, while 19 is out of reach until the drag to the right below brings it into
  // view.
  EXPECT_FALSE(CanTap("LevelItem24") || CanTap("LevelItem19"));

  driver->Drag(*Driver::Locate("LevelItem22"), {790, 300});
  EXPECT_EQ(CurrentModule(), LevelSelect) << "a drag opened the stop that it began on";
  EXPECT_TRUE(CanTap("LevelItem19"));

  Patch(R"({"CurrentChallengeLevel":40})");
  EXPECT_EQ(LookOf(40), "yellow");
  Player().SetLevelStarState(40, 2);
  // An empty patch changes no value. It makes the open map redraw, so that the stars set directly
  // on the player show up.
  Patch("{}");
  EXPECT_EQ(LookOf(40), "green**");

  Tap("BackButton");
  Until(MainInterface);
  EXPECT_TRUE(CanTap("LevelGameButton") && CanTap("RuntimeCoin"));
}

TEST_F(LevelScreensPlay, AChallengeLevelOutsideTheStoryIsTakenForTheNearestLevel) {
  EnterLobby();
  // Stored level, level it is taken for, and the looks of stops 1, 2 and 40. Values below the
  // story become 1, and 99 becomes 40.
  const std::tuple<int, int, std::string_view> cases[] = {
      {0, 1, "yellow gray gray"}, {-5, 1, "yellow gray gray"}, {99, 40, "green green yellow"}};
  for (const auto& [stored, level, looks] : cases) {
    SCOPED_TRACE(stored);
    Patch(fmt::format(R"({{"CurrentChallengeLevel":{}}})", stored));
    LoadingPage::Instance()->LoadLobby(LevelInfo);
    // From the second round on, LevelInfo is still open from the round before. Waiting for the
    // reload to end keeps Reach from accepting that old box.
    driver->WaitUntil([this] { return !driver->IsLoading(); }, kPatienceSeconds);
    Reach(LevelInfo);
    EXPECT_TRUE(Shows(fmt::format("Race {}", level)));
    EXPECT_EQ(fmt::format("{} {} {}", LookOf(1), LookOf(2), LookOf(40)), looks);
  }
}

TEST_F(LevelScreensPlay, AMalformedLayoutLeavesAnEmptyMapThatCanBeLeft) {
  // Put in place before the lobby loads. The second entry lacks the three fields of the first, and
  // the map has to come up without stops instead of failing.
  Assets::Override("Data/LevelItemJsonData", R"({"level0":"0|0|0","level1":"oops"})");
  EnterLobby(R"({"CurrentChallengeLevel":6})");
  OpenMap();
  EXPECT_FALSE(Shows("01"));
  Tap("BackButton");
  Until(MainInterface);
}

TEST_F(LevelScreensPlay, TelvossOpensEveryLevelAndFillsThePurse) {
  // The host's message goes out before the lobby is entered, so the edition is known when the
  // profile is loaded.
  driver->SendHostMessage("SetPayVersionType", "6");
  EnterLobby(R"({"CurrentChallengeLevel":6,"LevelStarState":"3|3|3|3|3","PayVersionType":"Telvoss"})");
  EXPECT_EQ(Player().GetCurrentChallengeLevel(), 40);
  EXPECT_EQ(Count(ItemType::Coin), 9'999'999);
  OpenMap();
  // The edition raises the current level from 6 to 40. Stop 5 keeps its three stored stars, and
  // stop 6, which has no entry, now counts as passed.
  EXPECT_EQ(LookOf(5) + LookOf(6), "color***green");
  EXPECT_FALSE(CanTap("ThreeStarButton") || CanTap("NewPlayerGiftButton"));
}

TEST_F(LevelScreensPlay, BelowLevelFourTheMapLeadsIntoTheBoxWhoseStartCostsOneStamina) {
  EnterLobby(R"({"CurrentChallengeLevel":3})");
  Player().SetLevelMissionState(3, {3});
  Tap("LevelGameButton");
  Reach(LevelInfo);
  EXPECT_TRUE(Shows("Race 3"));
  EXPECT_TRUE(Shows(fmt::format("Finish within {} seconds", GameLevelData::Instance().GetUseTime(3))));
  EXPECT_TRUE(Shows(fmt::format("Collect {} coins", LevelData::Instance().GetMissionNumList(3)[1])));
  const UIBoxBase& box = *BoxManager::Current()->BoxOf(LevelInfo);
  // With {3} stored for this level, the second task is marked as done and the first is not.
  EXPECT_FALSE(box.Part("TaskItem0/GetImage").ActiveSelf());
  EXPECT_TRUE(box.Part("TaskItem1/GetImage").ActiveSelf());

  // Back follows at once, while the box is leaving. It must not stop the start, and nothing may be
  // left to press until the race is up. Strength falls from 10 to 9.
  Tap("StartButton");
  driver->Back();
  EXPECT_THAT(Driver::Buttons(), testing::IsEmpty());
  Until(GamePlayerUI);
  EXPECT_EQ(Count(ItemType::Strength), 9);
  EXPECT_EQ(Player().GetSelectedLevel(), 3);
}

TEST_F(LevelScreensPlay, WithoutStaminaTheStartOffersSomeAndTheBoxComesBackWhole) {
  EnterLobby(R"({"CurrentChallengeLevel":6,"Item":{"Strength":0}})");
  OpenLevel(5);
  Tap("StartButton");
  Until(GiftPackage);
  EXPECT_EQ(Count(ItemType::Strength), 0);
  // The refused start has not stored level 5 as the selected one.
  EXPECT_EQ(Player().GetSelectedLevel(), 1);
  driver->Back();
  Tap("BackButton");
  Until(LevelSelect);
  EXPECT_TRUE(CanTap("ThreeStarButton"));
}

TEST_F(LevelScreensPlay, ThreeFailuresEarnATestDriveUntilTheLevelHasBeenPlayedTooOften) {
  EnterLobby(R"({"CurrentChallengeLevel":5,"EachLevelFailCount":"0|0|0|0|3"})");
  // The limit lies between these two rounds: after 5 plays the hero 505 is still lent, after 6 the
  // player drives the own 101.
  for (const auto& [plays, hero] : {std::pair{5, 505}, {6, 101}}) {
    Patch(fmt::format(R"({{"LevelCount":"0|0|0|0|{}","SelectedModel":101}})", plays));
    LoadingPage::Instance()->LoadLobby(LevelInfo);
    driver->WaitUntil([this] { return !driver->IsLoading(); }, kPatienceSeconds);
    Reach(LevelInfo);
    Tap("StartButton");
    // Read right after the tap, as the hero is exchanged when the race is started, before its
    // screen appears.
    EXPECT_EQ(Player().GetSelectedModel(), hero);
    EXPECT_EQ(Player().GetSelectModelIsTestDrive(), hero == 505);
    Until(GamePlayerUI);
  }
}

TEST_F(LevelScreensPlay, TheHeroLentForATestDriveGoesBackAsItsRaceIsLeft) {
  enum class Way { Quit, Restart, Result, CloseTheApp };
  EnterLobby(R"({"ModelState":"101|203","CurrentChallengeLevel":5,"EachLevelFailCount":"0|0|0|0|3"})");
  for (const Way way : {Way::Quit, Way::Restart, Way::Result, Way::CloseTheApp}) {
    SCOPED_TRACE(static_cast<int>(way));
    // Renewed in every round. It sets the plays back to 1, or the earlier races would count
    // towards the limit of the test drive, and selects 101 again.
    Patch(R"({"LevelCount":"0|0|0|0|1","SelectedModel":101})");
    OpenMap();
    // Index 1 is hero 2, so the box shows 203 while 101 is the one selected. The hero to come back
    // is the one shown, 203.
    LevelInfoControllor::Instance()->SetModelIndex(1);
    Tap("LevelItem5");
    Reach(LevelInfo);
    Tap("StartButton");
    ASSERT_EQ(Player().GetSelectedModel(), 505);
    Until(GamePlayerUI);
    EXPECT_EQ(GameData::Instance()->selectedModelId, 505);
    // A race that has not begun can't be paused, so it gets time to start.
    Wait(5);
    if (way == Way::Result) {
      GameController::Instance()->FinishGame(false);
      Until(GameRank);
      driver->Back();
      Until(GameEndingScore);
      Tap("NextButton");
      // The hero goes back as the race is left: nothing of the player's is there to upgrade.
      Wait(2);
      EXPECT_NE(CurrentModule(), OneKeyToFullLevel);
      Reach(LevelInfo);
      EXPECT_TRUE(CanTap("StartButton"));
    } else if (way == Way::CloseTheApp) {
      // The app ends in the middle of the race, so the exchange must be undone from what the
      // profile has stored.
      Restart();
    } else {
      Tap("PauseButton");
      Tap(way == Way::Quit ? "BackButton" : "RestartButton");
    }
    // Here the level is raced a second time, now with the player's own hero, and that race has to
    // be left as well.
    if (way == Way::Restart) {
      Until(GamePlayerUI);
      EXPECT_EQ(GameData::Instance()->selectedModelId, 203);
      Wait(5);
      Tap("PauseButton");
      Tap("BackButton");
    }
    ReturnToLobby();
    EXPECT_EQ(Player().GetSelectedModel(), 203);
    EXPECT_FALSE(Player().GetSelectModelIsTestDrive());
    EXPECT_TRUE(Shows("Sumira Lv.3"));
    OpenLevel(5);
    // The start is refused while a hero who isn't owned is on show, so this also proves that the
    // box no longer shows the lent one.
    EXPECT_TRUE(CanTap("StartButton"));
    ReturnToLobby();
  }
}

TEST_F(LevelScreensPlay, WhatIsBoughtDuringATestDriveIsKeptAsTheOwnHeroComesBack) {
  // shownIndex counts heroes from 0, so 4 is hero 5. In the first case the player's own 503
  // becomes 504 during the race and must come back as 504. In the second the lent id 505 is also
  // owned, yet the hero to return to is 110.
  struct Case {
    const char* owned;
    int selected;
    int shownIndex;
    bool upgradesDuringTheRace;
    int heroAfterwards;
  };
  EnterLobby(R"({"CurrentChallengeLevel":7,"EachLevelFailCount":"0|0|0|0|0|0|3","Item":{"Coin":100000}})");
  for (const auto& [owned, selected, shownIndex, upgrades, heroAfterwards] :
       {Case{"101|503", 503, 4, true, 504}, Case{"110|505", 110, 0, false, 110}}) {
    SCOPED_TRACE(owned);
    Patch(fmt::format(R"({{"ModelState":"{}","SelectedModel":{},"LevelCount":"0|0|0|0|0|0|1"}})", owned, selected));
    OpenMap();
    LevelInfoControllor::Instance()->SetModelIndex(shownIndex);
    Tap("LevelItem7");
    Reach(LevelInfo);
    Tap("StartButton");
    ASSERT_EQ(Player().GetSelectedModel(), 505);
    Until(GamePlayerUI);
    Wait(2);
    // Sets the time allowed to the time already used, so the race runs out of time and offers the
    // revival.
    CarManager::Instance()->totalUseTime = CarManager::Instance()->playerUseTime;
    Until(GameReborn);
    // The lent hero goes back, so no upgrade of it is there to afford.
    EXPECT_FALSE(BoxManager::Current()->BoxOf(GameReborn)->Part("goTips").ActiveSelf());
    if (upgrades) {
      Tap("UpgradeButton");
      Until(CharacterDetail);
      Tap("BuyButton");
      // The second entry is the player's own hero 5. The upgrade must go to him and not to the
      // lent 505.
      ASSERT_TRUE(driver->WaitUntil([] { return Player().GetModelState()[1] == 504; }, kPatienceSeconds));
      driver->Back();
      Until(GameReborn);
    }
    Tap("CancelButton");
    Until(GameEndingScore);
    Tap("RestartButton");
    Until(GamePlayerUI);
    EXPECT_EQ(GameData::Instance()->selectedModelId, heroAfterwards);
    Tap("PauseButton");
    Tap("BackButton");
    ReturnToLobby();
    EXPECT_EQ(Player().GetSelectedModel(), heroAfterwards);
    EXPECT_FALSE(Player().GetSelectModelIsTestDrive());
  }
}

TEST_F(LevelScreensPlay, ASummonGoesToTheHeroThatWasPaidFor) {
  EnterLobby(R"({"CurrentChallengeLevel":6})");
  GiveJewels(50'000);
  OpenLevel(6);
  Tap("LeftButton");
  // Left of hero 1 is hero 5, who isn't owned yet, so the race can't be started with him.
  EXPECT_FALSE(CanTap("StartButton"));
  // Both taps fall into one frame, before the wallet can answer.
  const UIBoxBase& box = *BoxManager::Current()->BoxOf(LevelInfo);
  box.Part<MyClickTrigger>("BuyButton").MyOwnEventTriggered();
  box.Part<MyClickTrigger>("LeftButton").MyOwnEventTriggered();
  // The wallet answers during this wait, when hero 4 is on show. The summon must still go to 501,
  // and turning right leads back to him.
  Wait(2);
  EXPECT_THAT(Player().GetModelState(), testing::UnorderedElementsAre(101, 501));
  Tap("RightButton");
  EXPECT_TRUE(CanTap("StartButton"));
}

TEST_F(LevelScreensPlay, TheStarterPackTappedJustBeforeItOpensByItselfClosesBackToTheMap) {
  EnterLobby(R"({"CurrentChallengeLevel":20})");
  PayJsonData::Instance().SetLevelLimitActiveState(PayType::NewPlayerGift, true);
  PayJsonData::Instance().SetParameterA(PayType::NewPlayerGift, 0);
  PayJsonData::Instance().SetUsePropsState(PayType::NewPlayerGift, true);  // or it couldn't be bought
  // A plain tap rather than OpenMap, whose wait would let the gift open and whose Back would then
  // close it.
  Tap("LevelGameButton");
  ASSERT_EQ(AutoGiftChecker::iEnterLevelSelectTimes(), 0) << "the map's own gift came before the tap";
  driver->Tap(Driver::Locate("NewPlayerGiftButton").value());
  Wait(1);
  // The map has made its own attempt after the tap, so both openings did take place. A single Back
  // must still lead to the map, which means that the pack is not stacked twice.
  ASSERT_EQ(AutoGiftChecker::iEnterLevelSelectTimes(), 1);
  driver->Back();
  Wait(1);
  EXPECT_EQ(CurrentModule(), LevelSelect);
  EXPECT_TRUE(CanTap("ThreeStarButton"));
}

TEST_F(LevelScreensPlay, AnUntakenMonthCardRewardComesBeforeOtherGifts) {
  driver->SendHostMessage("SetOpenCommonGiftType", "true");
  EnterLobby(R"({"CurrentChallengeLevel":3,"MonthCardGiftState":true})");
  Tap("LevelGameButton");
  // Waits for the reward directly, since Reach would take it for a gift in the way and close it.
  Until(MonthCardGiftReward);
}

TEST_F(LevelScreensPlay, TheTipAnnouncesTheEndlessRunAndGivesTheLobbyBackWithItsBar) {
  EnterLobby(R"({"CurrentChallengeLevel":8})");
  LoadingPage::Instance()->LoadLobby(LockTip);
  Until(LockTip);
  EXPECT_TRUE(Shows("Has been opened，\nimmediately challenge！"));
  Wait(2);
  Tap("CloseButton");
  Until(MainInterface);
  // The coin display belongs to the lobby's bar, which has to work again once the tip has closed.
  EXPECT_TRUE(CanTap("RuntimeCoin"));
}

}  // namespace
}  // namespace Marbeck

/*
 * Checks the lobby screen itself: its tabs, the carousel of heroes, badges, button animations and
 * the monthly card. Tests write a profile with EnterLobby or Patch, which the open lobby picks up
 * at once, and then read the screen back. FeatureButtons and HeroesOnStage collect names from the
 * lobby's objects, so the expected lists follow the order of the children. ReturnToLobby leads
 * back from a box, and the chosen tab and hero are expected to be unchanged by that.
 */
#include <ranges>

#include "lobby/home/main_interface_controllor.h"
#include "lobby/levels/lock_tip_controllor.h"
#include "platform/core/scene.h"
#include "platform/text/date_time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/play/play_test.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck {
namespace {

class LobbyScreen : public PlayTest {
 protected:
  static MainInterfaceControllor& Lobby() { return *MainInterfaceControllor::Instance(); }

  // Lists what can be located on screen, in the order of the children. The settings and convert
  // buttons appear on all tabs and are taken out, so that a tab's list holds its own buttons.
  static std::vector<std::string> FeatureButtons() {
    std::vector<std::string> names;
    for (const SceneObject* button : Lobby().Part("Buttons").Children()) {
      if (Driver::Locate(button->Name())) names.push_back(button->Name());
    }
    std::erase(names, "SettingButton");
    std::erase(names, "ConvertButton");
    return names;
  }

  // Counts a hero as on stage if he is active together with all his parents, so a leftover behind
  // a box would show up as a second name.
  static std::vector<std::string> HeroesOnStage() {
    std::vector<std::string> names;
    for (const auto* hero : Lobby().modelListContainer->Children()) {
      if (hero->ActiveInHierarchy() && hero->Name().starts_with("Hero")) names.push_back(hero->Name());
    }
    return names;
  }
};

TEST_F(LobbyScreen, EachTabShowsItsOwnButtonsAndEachButtonOpensItsBox) {
  using Doors = std::vector<std::pair<std::string, UISceneModuleType>>;
  // The order within a row matters, as it is compared with the order on screen. The profile's
  // level 4 decides the last row: the map is open, while the endless run still leads to the lock
  // tip.
  const std::pair<const char*, Doors> tabs[] = {
      {"RewardsTab",
       {{"SigInButton", SignIn},
        {"DiscountGiftButton", DiscountGift},
        {"SmashEggButton", SmashEgg},
        {"TurnplateButton", Turnplate}}},
      {"MissionsTab", {{"TaskButton", DailyMission}, {"AchievementButton", Achievement}}},
      {"ShopTab", {{"ShopButton", Shop}, {"CharactersButton", ZerandorFamily}}},
      {"MoreTab", {}},
      {"HomeTab", {{"ClassicGameButton", LockTip}, {"LevelGameButton", LevelSelect}}},
  };
  EnterLobby(R"({"CurrentChallengeLevel": 4})");
  // Taken by value because the row is extended below, and tabs is const.
  for (auto [tab, doors] : tabs) {
    SCOPED_TRACE(tab);
    Tap(tab);
    EXPECT_THAT(FeatureButtons(), testing::ElementsAreArray(doors | std::views::keys));
    // Added after the comparison, which leaves these two out. They are opened from every tab, even
    // from MoreTab, which has no buttons of its own.
    doors.insert(doors.end(), {{"SettingButton", Setting}, {"ConvertButton", ConvertCenter}});
    for (const auto& [button, module] : doors) {
      Tap(button);
      Until(module, 1);
      // The tab is not tapped again before the next button, so coming back has to keep it.
      ReturnToLobby();
      EXPECT_THAT(HeroesOnStage(), testing::SizeIs(1)) << "after " << button;
    }
  }
}

TEST_F(LobbyScreen, RightColumnKeepsInsideNarrowScreens) {
  for (const auto& [size, offset] : {std::pair("1024x768", -30.0f), {"1280x720", -3.33f}, {"1440x720", 0.0f}}) {
    // The size takes effect through the restart. The lobby is already laid out behind the login
    // box, so nobody needs to log in.
    options.settings.size = size;
    Restart();
    Until(AccountLogin);
    // At 1024x768 the column moves in by 30, from 382 to 352. SmashEggButton lies further left and
    // stays at 85 in all sizes.
    EXPECT_NEAR(Lobby().Part("SettingButton").LocalPosition().x, 382 + offset, 0.01) << size;
    EXPECT_NEAR(Lobby().Part("TurnplateButton").LocalPosition().x, 255 + offset, 0.01) << size;
    EXPECT_EQ(Lobby().Part("SmashEggButton").LocalPosition().x, 85) << size;
  }
}

TEST_F(LobbyScreen, CarouselOpensOnTheSelectedHeroAndWrapsByArrowsAndSwipes) {
  EnterLobby(R"({"ModelState": "101|507", "SelectedModel": 507})");
  EXPECT_TRUE(Shows("Quenta Lv.7"));
  const float lastDot = Lobby().Part("CurPage").LocalPosition().x;
  Tap("RightButton");
  EXPECT_THAT(HeroesOnStage(), testing::ElementsAre("Hero1"));
  // The dots are laid out around 0, so the first lies at the mirrored position of the last.
  EXPECT_EQ(Lobby().Part("CurPage").LocalPosition().x, -lastDot);

  // A swipe of 30 is too short and one of 31 turns the carousel. The two short ones to the left
  // also show that distances are not added up from one drag to the next.
  driver->Drag({400, 200}, {430, 200});
  driver->Drag({400, 200}, {370, 200});
  driver->Drag({400, 200}, {370, 200});
  EXPECT_TRUE(Shows("Jorvel Lv.1"));
  driver->Drag({400, 200}, {431, 200});
  EXPECT_THAT(HeroesOnStage(), testing::ElementsAre("Hero5"));
  // Two turns lead from hero 5 over hero 1 to hero 2. He isn't owned, so his name appears without
  // a level.
  driver->Drag({400, 200}, {369, 200});
  driver->Drag({400, 200}, {369, 200});
  EXPECT_TRUE(Shows("Sumira"));
  EXPECT_FALSE(Shows("Lv."));

  // The open lobby must follow the patch without being entered again. Level 30 is the highest, so
  // the upgrade button goes.
  Patch(R"({"ModelState": "101|230"})");
  EXPECT_TRUE(Shows("Sumira Lv.30"));
  EXPECT_TRUE(Shows("Max"));
  EXPECT_FALSE(CanTap("ZaohuanButton"));
}

TEST_F(LobbyScreen, RaceStartsTheEndlessRunWithTheShownHeroOnceItIsOpen) {
  // The test drive flag is set beforehand to prove that the start clears it. Level 7 is the last
  // one at which the endless run is locked.
  EnterLobby(R"({"ModelState": "101|203", "CurrentChallengeLevel": 7, "SelectModelIsTestDrive": true})");
  Tap("RightButton");
  Tap("ClassicGameButton");
  Until(LockTip);
  ReturnToLobby();

  Patch(R"({"CurrentChallengeLevel": 8})");
  Tap("ClassicGameButton");
  EXPECT_TRUE(GlobalConst::InRace());
  EXPECT_TRUE(Player().IsWuJinGameMode());
  // The shown hero becomes the selected one at the start, not while turning, and he has to stay on
  // show through the visit to the lock tip.
  EXPECT_EQ(Player().GetSelectedModel(), 203);
  EXPECT_FALSE(Player().GetSelectModelIsTestDrive());
}

TEST_F(LobbyScreen, ItsButtonsAndThoseOfItsBoxesSwellWhilePressed) {
  const auto expectSwells = [this](std::string_view name) {
    const auto buttons = Scene::FindComponents<Button>();
    // Several boxes may hold a button of the same name, so the search takes one that is visible.
    const auto named = std::ranges::find_if(buttons, [&](const Button* button) {
      return button->Object().Name() == name && button->Object().ActiveInHierarchy();
    });
    ASSERT_NE(named, buttons.end()) << name;
    Button& button = **named;
    // The swelling is measured against the button's own scale, which need not be 1: a rest of 0.8
    // would have to reach 0.88. An ASSERT that fails here leaves the lambda but not the test.
    const float rest = button.Object().LocalScale().x;
    button.OnPointerDown({});
    Wait(0.3);
    EXPECT_NEAR(button.Object().LocalScale().x, rest * 1.1f, 1e-4) << name;
    button.OnPointerUp({});
    Wait(0.3);
    EXPECT_NEAR(button.Object().LocalScale().x, rest, 1e-4) << name;
  };
  EnterLobby(R"({"CurrentChallengeLevel": 4})");
  for (const char* name : {"LevelGameButton", "SettingButton", "RuntimeCoin", "RewardsTab"}) expectSwells(name);
  Tap("ClassicGameButton");
  Until(LockTip);
  expectSwells("ContinueButton");
}

TEST_F(LobbyScreen, AModeThatIsStillLockedIsShownGrey) {
  EnterLobby(R"({"CurrentChallengeLevel": 4})");
  Tap("ClassicGameButton");
  Until(LockTip);
  const SceneObject& box = Scene::FindComponent<LockTipControllor>()->Object();
  EXPECT_TRUE(box.Find<Image>("Panel/Locked/Picture")->grey);
  EXPECT_FALSE(box.Find("Panel/Unlocked")->ActiveSelf());
}

TEST_F(LobbyScreen, BadgesHideAtZeroAndTheWheelsStopsAt99) {
  EnterLobby();
  // The badge lies on this tab. Were the tab hidden, the last check would pass for the wrong
  // reason.
  Tap("RewardsTab");
  Lobby().SetTurnplateCount(100);
  EXPECT_TRUE(Shows("99+"));
  Lobby().SetTurnplateCount(99);
  EXPECT_EQ(Lobby().Part<Text>("TurnplateCountText").text, "99");
  Lobby().SetTurnplateCount(0);
  EXPECT_FALSE(Lobby().Part("TurnplateCountText").ActiveInHierarchy());
}

TEST_F(LobbyScreen, TelvossShowsOneDiamondCountOnEveryDisplay) {
  driver->SendHostMessage("SetPayVersionType", std::to_string(static_cast<int>(PayVersionItemType::Telvoss)));
  EnterLobby(R"({"PayVersionType":"Telvoss"})");
  // What the wallet's answer to a spend writes, which the edition tops up again.
  Player().SetItemNum(ItemType::Jewel, 250);
  // Gives the edition time to fill the count up again. Afterwards no display may still show the
  // 250.
  Wait(2);
  EXPECT_EQ(Count(ItemType::Jewel), 9'999'999);
  EXPECT_THAT(driver->Texts(), testing::Contains("9999999"));
  EXPECT_THAT(driver->Texts(), testing::Not(testing::Contains("250")));
}

TEST_F(LobbyScreen, LastMonthsCardRenewsOrEnds) {
  EnterLobby();
  PlatformSetting::GetOrCreate().platformType = PlatformItemType::LianTong;
  const int thisMonth = DateTime::Now().Month();
  // Patches a card bought in the given month and returns two flags: whether the card is still
  // active and whether its reward is marked as taken.
  const auto stateAfter = [&](int month, bool renews) {
    Patch(fmt::format(R"({{"MonthCardGiftState": true, "MonthCardGiftRewardsState": true, "BuyMonthCardDate": {},
                           "MonthCardGiftAutoRenewState": {}}})",
                      month, renews));
    return std::pair(Player().GetMonthCardGiftState(), Player().GetMonthCardGiftRewardsState());
  };
  EXPECT_EQ(stateAfter(thisMonth, false), std::pair(true, true));
  // With renewal the card stays and its reward can be taken again. Without it the card ends, and
  // the reward's flag is left as it was.
  EXPECT_EQ(stateAfter(thisMonth - 1, true), std::pair(true, false));
  EXPECT_EQ(stateAfter(thisMonth - 1, false), std::pair(false, true));
}

}  // namespace
}  // namespace Marbeck

#include <fmt/core.h>

#include <limits>

#include "data/manager_game.h"
#include "data/profile/player_data.h"
#include "data/profile/profile_observer.h"
#include "data/tools/des_code.h"
#include "tests/support/runtime_test.h"

namespace Marbeck {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

/// Stands in for all that the profile calls, and writes the calls down in order.
struct Neighbours : ProfileAccount, ProfileAchievements, ProfileHost {
  // Binds to the caller's list and doesn't own it, so the list has to outlive this object. With no
  // edition given, Edition() answers with an empty optional.
  Neighbours(Calls& calls, std::optional<PayVersionItemType> edition = {}) : calls(calls), edition(edition) {}

  void QueueSaveCurrentPlayerData() override { calls.push_back("queue"); }
  void FlushSaveCurrentPlayerData() override { calls.push_back("flush"); }
  void Check(AchievementType type, int amount) override {
    calls.push_back(fmt::format("{} {}", EnumName(type), amount));
  }
  void RefreshIds(const std::vector<int>& ids) override { calls.push_back(fmt::format("ids from {}", ids[0])); }
  std::optional<PayVersionItemType> Edition() override { return edition; }

  Calls& calls;
  std::optional<PayVersionItemType> edition;
};

// Signals and calls land in the same list, so a test can check, for instance, that an item's event
// comes before its upload is queued.
class Profile : public RuntimeTest {
 protected:
  Profile() {
    Provide<ProfileAccount, Neighbours>(calls);
    Provide<ProfileAchievements, Neighbours>(calls);
    Record(profile.CoinChangeEvent, "coins");
    Record(profile.JewelChangeEvent, "jewels");
    Record(profile.StrengthChangeEvent, "stamina");
    Record(profile.EggChangeEvent, "eggs");
    Record(profile.UpdateModelChangeEvent, "hero");
    profile.ProfileReplacedEvent.Connect([this] { calls.push_back("replaced"); });
  }

  // The name is captured by value, because the parameter is gone by the time the signal is raised.
  void Record(Signal<int>& event, std::string name) {
    event.Connect([this, name](int value) { calls.push_back(fmt::format("{} {}", name, value)); });
  }
  Calls TakeCalls() { return std::exchange(calls, {}); }
  // The text as it is kept, with separators and padding, which the typed getters hide.
  std::string Stored(const char* key) { return profile.GetProperty(key).AsString(); }

  PlayerData& profile = PlayerData::Instance();
  Calls calls;
};

TEST_F(Profile, EachItemHasItsEventUploadAndAchievement) {
  profile.AddItemNum(ItemType::Coin, 100);
  // The event carries the new total, 500 + 100, while the achievement gets just the amount added.
  EXPECT_THAT(TakeCalls(), ElementsAre("coins 600", "queue", "CollectCoin_Total 100"));
  profile.ReduceItemNum("Jewel", 30);
  // Reducing from 0 gives -30: a count may go below zero. Items can also be named by text.
  EXPECT_THAT(TakeCalls(), ElementsAre("jewels -30", "queue"));
  profile.AddItemNum(ItemType::ColorEgg, 2);
  // Eggs are flushed at once, where coins and jewels are only queued.
  EXPECT_THAT(TakeCalls(), ElementsAre("eggs 2", "queue", "flush"));

  // A type outside the enum stores nothing, raises no event and queues no upload. Setting and
  // reading it log one error between them.
  profile.SetItemNum(ItemType{20}, 5);
  EXPECT_EQ(profile.GetItemNum(ItemType{20}), 0);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre("Error Type : 20"));
}

TEST_F(Profile, CountsStopAtTheEndsOfTheRange) {
  using Limits = std::numeric_limits<int>;
  profile.AddItemNum(ItemType::Coin, Limits::max());
  EXPECT_EQ(profile.GetItemNum(ItemType::Coin), Limits::max());
  // It takes two steps to get past the lower end: from 0, the first lands on -2147483647, which is
  // still one above the minimum.
  for (int i = 0; i < 2; ++i) profile.ReduceItemNum(ItemType::Apple, Limits::max());
  EXPECT_EQ(profile.GetItemNum(ItemType::Apple), Limits::min());
}

TEST_F(Profile, TelvossTopsUpLowCurrencies) {
  // The host is provided here alone, as this test depends on the edition. The limit lies between
  // the first two values: 9999 is topped up and 10000 stays. Stamina isn't topped up, however low.
  Provide<ProfileHost, Neighbours>(calls, PayVersionItemType::Telvoss);
  profile.SetItemNum(ItemType::Coin, 9999);
  profile.SetItemNum(ItemType::Jewel, 10000);
  profile.SetItemNum(ItemType::Strength, 1);
  EXPECT_EQ(calls.front(), "coins 9999999") << "the count that is kept, which every display shows";
  EXPECT_EQ(profile.GetItemNum(ItemType::Coin), 9999999);
  EXPECT_EQ(profile.GetItemNum(ItemType::Jewel), 10000);
  EXPECT_EQ(profile.GetItemNum(ItemType::Strength), 1);
}

TEST_F(Profile, OwnsOneHeroOfEachType) {
  profile.UpdateModelState(302);
  TakeCalls();
  profile.UpdateModelState(305);
  // Hero 305 takes the place of 302, so the number of roles stays at 2 and the stored list goes
  // from 101|302 to 101|305.
  EXPECT_THAT(TakeCalls(), ElementsAre("Role_Count_Total 2", "queue", "flush", "hero 305", "AnyRole_Level 5"));
  EXPECT_EQ(Stored("ModelState"), "101|305");
}

TEST_F(Profile, ImportFillsGapsSavesLocallyAndTellsTheScreens) {
  ASSERT_TRUE(profile.ImportJson(R"({"Item":{"Coin":7,"Jewel":8},"UIGuide":null,"Future":[1]})"));
  // No "queue" here: data that has just been imported isn't sent back. Stamina wasn't in the text,
  // so its 10 comes from the template.
  EXPECT_THAT(TakeCalls(), ElementsAre("replaced", "stamina 10", "coins 7", "jewels 8"));
  const std::string imported = DesCode::ReadFile("PlayerData").value();
  EXPECT_THAT(imported, HasSubstr(R"("Magnet":0)"));
  // The null guide group is filled from the template, and the unknown key is kept, so data written
  // by a program that knows more fields isn't lost.
  EXPECT_THAT(imported, HasSubstr(R"("LeftRoleGuide":true},"Future":[1])"));

  // A refused import must leave the profile, the file's text and the listeners as they were. All
  // three texts are refused, but only two of them log this message.
  for (const char* refused : {"", "[1]", "{"}) EXPECT_FALSE(profile.ImportJson(refused));
  EXPECT_EQ(CountLogged("Server data is not a JSON object."), 2);
  EXPECT_EQ(profile.ExportJson(), imported);
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(Profile, AccountsKeepTheirOwnProgress) {
  profile.SetSelectedLevel(9);
  profile.SwitchToAccount("a@b.c");
  // Switching to the account that is already open does nothing: one "replaced" and one log line
  // for two calls.
  profile.SwitchToAccount("a@b.c");
  EXPECT_EQ(profile.GetSelectedLevel(), 1);
  EXPECT_THAT(TakeCalls(), ElementsAre("replaced"));
  EXPECT_EQ(CountLogged("[VelmoraAuth] PlayerData switched. file=PlayerData_a_b_c"), 1);
  profile.SwitchToGuest();
  // The guest's level was set before the switch and has to come back with the guest.
  EXPECT_EQ(profile.GetSelectedLevel(), 9);
}

TEST_F(Profile, DamagedValuesGiveWayToTheTemplate) {
  DesCode::WriteFile("Damaged", R"({"Item":"many","SelectedModel":"101x","ModelState":"101|two","IsNewPlayer":0,
    "LevelMissionState":"1*x","StrengthRecoverLT":{},"CommonGift":{"GiftType":"Pony"},"Achievement":{"Ids":5},
    "RemoveAds":"tRUE","UseSmashTime":"4","MusicVolume":"0.25"})");
  profile.InitData("Damaged");
  EXPECT_EQ(profile.GetItemNum(ItemType::Strength), 10);
  EXPECT_EQ(profile.GetSelectedModel(), 101);
  EXPECT_THAT(profile.GetModelState(), ElementsAre(101));
  EXPECT_TRUE(profile.GetNewPlayerState());
  // One bad piece spoils the whole value, so mission 1 reads as not done although "1*x" names it.
  EXPECT_FALSE(profile.GetLevelMissionState(1, 1));
  EXPECT_EQ(profile.GetStrengthRecoverLT(), 0);
  EXPECT_EQ(profile.GetCommonGiftType(), PayType::RewardsGift4Stars);
  EXPECT_EQ(profile.GetAchievementIds(1), 4);
  // Clearing one guide flag must leave the others as the template has them, though the loaded text
  // has no such group.
  profile.SetUIGuideToFalse(UIGuideType::LevelInfoGuide);
  EXPECT_TRUE(profile.GetUIGuideState(UIGuideType::LeftRoleGuide));
  EXPECT_EQ(CountLogged("holds no usable value"), 9);

  EXPECT_TRUE(profile.GetRemoveAds());
  EXPECT_EQ(profile.GetUseSmashTime(), 4);
  EXPECT_EQ(profile.GetMusicVolume(), 0.25f);
  EXPECT_EQ(profile.GetGameMode(), "Level");
  EXPECT_THAT(profile.ExportJson(), HasSubstr(R"("GameMode":"Level")"));
  // The count hasn't moved, so text in place of a bool or number, odd capitals and a missing key
  // are accepted without a warning.
  EXPECT_EQ(CountLogged("holds no usable value"), 9);
}

TEST_F(Profile, AChallengeLevelOutsideTheStoryReadsAsTheNearestLevel) {
  const std::pair<int, int> cases[] = {{0, 1}, {-5, 1}, {99, 40}, {1, 1}, {23, 23}, {40, 40}};
  for (const auto& [stored, level] : cases) {
    // Doubled braces are fmt's way to print a single one. Loading the text anew for each case
    // tests reading, not the setter; results are held between 1 and 40.
    DesCode::WriteFile("Stored", fmt::format(R"({{"CurrentChallengeLevel":{}}})", stored));
    profile.InitData("Stored");
    EXPECT_EQ(profile.GetCurrentChallengeLevel(), level) << stored;
  }
}

TEST_F(Profile, ALevelsEntryLandsOnItsOwnLevel) {
  profile.SetLevelStarState(1, 3);
  profile.SetLevelStarState(3, 2);
  // Entries are separated by position, so setting level 3 first fills level 2 with 0. A level past
  // the end reads as 0 and doesn't lengthen the list.
  EXPECT_EQ(Stored("LevelStarState"), "3|0|2");
  EXPECT_EQ(profile.GetLevelStarState(4), 0);

  profile.SetSelectedLevel(3);
  // Counts for the selected level, 3, so two plays are stored as the third entry.
  profile.SetLevelPlayCount();
  profile.SetLevelPlayCount();
  profile.SetEachLevelFailCount(5);
  EXPECT_EQ(Stored("LevelCount"), "0|0|2");
  EXPECT_EQ(profile.GetEachLevelFailCount(), 5);

  profile.SetYizeGiftGetedState(3, true);
  EXPECT_EQ(Stored("YizeGiftGetedState"), "0|0|1");
  // The two gift lists grow separately; setting level 3 in one leaves the other at two entries.
  EXPECT_EQ(Stored("PassGameGiftGetedState"), "0|0");

  // Levels below 1 have no position, and padding up to two billion would exhaust memory, so these
  // calls must change nothing.
  for (const int impossible : {0, -1, 2'000'000'000}) profile.SetLevelStarState(impossible, 1);
  EXPECT_EQ(Stored("LevelStarState"), "3|0|2");
}

TEST_F(Profile, CompletedMissionsAccumulateByLevel) {
  profile.SetLevelMissionState(3, {3});
  profile.SetLevelMissionState(3, {1, 3});
  // New missions are appended and known ones skipped: {1, 3} added to 3 gives 3*1, not 3*1*3. A 0
  // marks a level with none, and the first mission replaces it.
  EXPECT_EQ(Stored("LevelMissionState"), "0|0|3*1");
  profile.SetLevelMissionState(1, {2});
  EXPECT_EQ(Stored("LevelMissionState"), "2|0|3*1");
  EXPECT_TRUE(profile.GetLevelMissionState(3, 1));
  EXPECT_FALSE(profile.GetLevelMissionState(2, 1));
}

TEST_F(Profile, IndexAccessorsNotifyAndGuardTheirRange) {
  profile.SetAchievementIds(0, 2);
  EXPECT_THAT(TakeCalls(), ElementsAre("ids from 2"));
  std::vector<int> raised;
  profile.DailyMissionStateChangeEvent.Connect([&](const std::vector<int>& values) { raised = values; });
  profile.SetDailyMissionCurNum(1, 7);
  // Listeners get the whole list, not just the entry that changed.
  EXPECT_THAT(raised, ElementsAre(0, 7, 0, 0, 0, 0));

  const std::string before = profile.ExportJson();
  // Reading out of range gives 0, and writing changes nothing. The first two calls log the shared
  // message; the third logs an error of its own.
  EXPECT_EQ(profile.GetAchievementCurrentNum(12), 0);
  profile.SetAchievementState(-1, 1);
  profile.SetClearanceRedState(5, 1);
  EXPECT_EQ(profile.ExportJson(), before);
  EXPECT_EQ(CountLogged("Error Index !"), 2);
  EXPECT_THAT(TakeErrors(), ElementsAre("SetClearanceRedState index is error"));
}

TEST_F(Profile, MusicIsRepairedOnlyWhenOffOrSilent) {
  profile.SetMusicVolume(0.5f);
  EXPECT_FALSE(profile.EnsureMusicEnabledForPlayback("UIBackground"));
  profile.SetMusicState(false);
  // Switched off, music is turned on again but keeps its volume of 0.5. After that only the volume
  // can trigger a repair: 0.01 counts as silent and is raised to 1.
  EXPECT_TRUE(profile.EnsureMusicEnabledForPlayback("UIBackground"));
  EXPECT_EQ(CountLogged("music=UIBackground wasEnabled=False wasVolume=0.5"), 1);
  EXPECT_EQ(profile.GetMusicVolume(), 0.5f);
  profile.SetMusicVolume(0.01f);
  EXPECT_TRUE(profile.EnsureMusicEnabledForPlayback("UIBackground"));
  EXPECT_EQ(profile.GetMusicVolume(), 1);
}

TEST_F(Profile, ASceneChangeDropsOnlyTheScenesListeners) {
  profile.ClearPlayerDataChangeEvent();
  profile.SetItemNum(ItemType::Coin, 1);
  profile.SetItemNum(ItemType::ColorEgg, 1);
  // The coin listener is gone, so only its upload shows, while the egg listener is still called.
  // Setting a count, unlike adding, reports nothing to the achievements.
  EXPECT_THAT(TakeCalls(), ElementsAre("queue", "eggs 1", "queue", "flush"));
}

TEST_F(Profile, TheTemplateRegistryFollowsTheSelectedHero) {
  // Selected before the manager is created, to check that it picks up a choice made earlier. The
  // changes further down reach it while it lives.
  profile.SetSelectedModel(305);
  auto& manager = Scene::Create("Manager").Add<ManagerGame>();
  const GameGUI& gameGUI = ManagerGame::config().gameGUI;
  EXPECT_EQ(manager.intPlayer, 2);
  // 0 names no hero, so the manager stays on the index it had.
  profile.SetSelectedModel(0);
  EXPECT_EQ(manager.GetSelectedCharacter(), 2);
  EXPECT_EQ(gameGUI.indxPlayer, 2);

  profile.SetSelectedModel(501);
  EXPECT_EQ(gameGUI.characterBig[gameGUI.indxPlayerData], "Heroes/Mecha5");
  profile.SwitchToAccount("fresh");
  // A new account starts with the template's hero, so the switch has to move the index back to 0.
  EXPECT_EQ(gameGUI.indxPlayer, 0);
}

}  // namespace
}  // namespace Marbeck

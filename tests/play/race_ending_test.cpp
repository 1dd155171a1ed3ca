/*
 * Brings races to their end by a win, a loss, a declined revive or an endless run, and checks the
 * boxes that follow, what is paid and what the profile keeps. `RaceEnding` replaces the level
 * table, so that stars and rewards can be worked out by hand. `Start` notes the coins before the
 * race, the tests then write coins, bumps and distances straight into the race, and `CoinsEarned`
 * gives the difference at the end. The last two tests use the base fixture and its props or
 * autopilot instead.
 */
#include "platform/core/assets.h"
#include "platform/core/enum_names.h"
#include "race/flow/game_controller.h"
#include "race_ui/ending/game_rank_controler.h"
#include "race_ui/offers/game_reborn_controllor.h"
#include "tests/play/race_play_test.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

/// Every level asks for the top three, 30 coins and fewer than two bumps, drops one apple, and gives 100 coins for the
/// first star, 20 and a shield for the second, and 4 diamonds for the third.
std::string LevelTable() {
  std::string table =
      "Id,MissionIdList,MissionNumList,DropItemRewardIdList,DropItemRewardIdListCount,AheadDis,LastDis,"
      "LevelAward1Star,LevelAward2Star,LevelAward3Star,LevelIcon\n";
  for (int level = 1; level <= 40; ++level) {
    // Missions and goals pair up by position: 2 with 3, 3 with 30 and 4 with 2. Rewards are
    // written as item=count, so `1=20|6=1` is 20 coins and a shield.
    table += fmt::format("{},2|3|4,3|30|2,10,1,110,110,1=100,1=20|6=1,2=4,mode_rank\n", level);
  }
  return table;
}

class RaceEnding : public RacePlayTest {
 protected:
  RaceEnding() { Assets::Override("Data/LevelData", LevelTable()); }

  // `frontier` is the highest level reached, so a `level` below it is a replay. The changes are
  // patched in before the coins are read, which keeps coins granted by them out of `CoinsEarned`.
  void Start(int level, int frontier, std::string_view changes = "{}") {
    EnterLobby(fmt::format(R"({{"CurrentChallengeLevel": {}}})", frontier));
    Patch(changes);
    coinsBefore = Count(ItemType::Coin);
    StartQuietRace(level);
  }
  void Win() {
    CrossTheLine(Car());
    Until(GameEndingScore);
  }
  int CoinsEarned() const { return Count(ItemType::Coin) - coinsBefore; }
  void WaitForJewels(int count) {
    // Diamonds can arrive later than the box that gives them. If the wait runs out, the check
    // below still reports the count that was reached.
    driver->WaitUntil([count] { return Count(ItemType::Jewel) == count; }, kPatienceSeconds);
    EXPECT_EQ(Count(ItemType::Jewel), count);
  }

  int coinsBefore = 0;
};

TEST_F(RaceEnding, AWinAtTheFrontierPaysEverythingAndIsKept) {
  Start(kRankLevel, kRankLevel);
  Data().curCoin = 30;
  Data().curCoin = 45;
  // One bump is still fewer than two, so with the rank and the 45 coins all three stars are
  // earned.
  Data().crashCount = 1;
  Data().curEggCount = 2;
  // The label joins the coins held, 45, with the mission's goal, 30.
  EXPECT_TRUE(Shows("45I30"));
  Win();
  EXPECT_THAT(driver->Texts(), IsSupersetOf({"Rank 1", "45", "Next level"}));
  EXPECT_FALSE(CanTap("NextButton"));

  Until(GamePassedGfit);
  for (const char* title : {"1 Star Reward", "2 Star Reward", "3 Star Reward"}) {
    EXPECT_TRUE(Shows(title)) << title;
    Tap("GetButton");
    Wait(1.4);
  }
  WaitForJewels(4);
  Tap("CloseButton");
  ReturnToLobby();

  // Starting the game again means that the checks below read what was saved. `coinsBefore` belongs
  // to the fixture and outlives the restart.
  Restart();
  ReturnToLobby();
  EXPECT_EQ(CoinsEarned(), 45 + 100 + 20);
  EXPECT_EQ(Count(ItemType::ColorEgg), 2);
  EXPECT_EQ(Count(ItemType::Apple), 1);
  EXPECT_EQ(Count(ItemType::ProtectShield), 4);
  EXPECT_EQ(Player().GetCurrentChallengeLevel(), kRankLevel + 1);
  EXPECT_EQ(Player().GetLevelStarState(kRankLevel), 3);
  for (const int mission : {2, 3, 4}) EXPECT_TRUE(Player().GetLevelMissionState(kRankLevel, mission));
}

TEST_F(RaceEnding, AWorseReplayChangesNoRecordAndPaysOnce) {
  Start(kRankLevel, 15, R"({"LevelStarState": "0|0|0|0|0|2"})");
  // One coin short of the goal, and two bumps are one too many, so the rank alone earns a star.
  // The record in the sixth place of the list is 2 and must stay.
  Data().curCoin = 29;
  Data().crashCount = 2;
  CrossTheLine(Car());
  Until(GameRank);
  EXPECT_EQ(Data().StarCount, 1);
  GameRankControler::Instance()->Back();
  // Long enough for a second payment to show after the ranking was left early: 29 must not become
  // 58.
  Wait(8);

  EXPECT_EQ(CoinsEarned(), 29);
  EXPECT_EQ(Player().GetCurrentChallengeLevel(), 15);
  EXPECT_EQ(Player().GetLevelStarState(kRankLevel), 2);
  const int stamina = Count(ItemType::Strength);
  Tap("RestartButton");
  EXPECT_EQ(Count(ItemType::Strength), stamina - 1);
  Until(GameSkill);
}

TEST_F(RaceEnding, TheWinBeforeTheEndlessModeLeadsToItsTip) {
  // All three stars are already on record for this level, so no star reward comes between the
  // score and the tip.
  Start(kTimedLevel, kTimedLevel, R"({"LevelStarState": "0|0|0|0|0|0|3"})");
  Win();
  EXPECT_TRUE(Shows("(s)"));
  Tap("NextButton");
  Until(LockTip);
}

TEST_F(RaceEnding, AStarRecordBelowZeroCountsAsNone) {
  Start(kRankLevel, kRankLevel, R"({"LevelStarState": "0|0|0|0|0|-7"})");
  Win();
  Until(GamePassedGfit);
  EXPECT_TRUE(Shows("1 Star Reward"));
  // Without coins the second mission fails, but rank and bumps still make two stars: 100 and 20
  // coins. They are paid before the reward button is tapped.
  EXPECT_EQ(CoinsEarned(), 100 + 20);
}

TEST_F(RaceEnding, TheLastLevelStaysTheFrontier) {
  Start(40, 40);
  // The win is set by hand and its box shown directly, without a race. Level 40 is the last in the
  // table, so the frontier mustn't move to 41.
  Data().IsWin = true;
  ShowModule(GameEndingScore);
  EXPECT_EQ(Count(ItemType::Apple), 1);
  EXPECT_EQ(Player().GetCurrentChallengeLevel(), 40);
}

/// The bags are sold for money alone, which buys only diamonds, so the host's switches bring none of them.
TEST_F(RaceEnding, NoBagThatCantBeBoughtFollowsTheStars) {
  Start(1, 1);
  PlatformSetting::Instance()->isATypeBag = PlatformSetting::Instance()->isBTypeBag = true;
  Win();
  Until(GamePassedGfit);
  for (int tap = 0; tap < 3; ++tap) Tap("GetButton");

  Until(GameEndingScore);
  EXPECT_FALSE(Shows("Legend Pack") || Shows("Champion Pack"));
  EXPECT_TRUE(CanTap("NextButton"));
  EXPECT_EQ(CoinsEarned(), 100 + 20);
  EXPECT_THAT(driver->Urls(), testing::IsEmpty());
}

TEST_F(RaceEnding, ALossPaysNothingAndOffersTheFullUpgrade) {
  Start(kRankLevel, kRankLevel);
  Data().curCoin = 45;
  for (CarMove* opponent : Race().GetOtherCars(Car())) CrossTheLine(*opponent);
  // Lets the four opponents finish clearly earlier, which makes the player fifth.
  Wait(0.1);
  CrossTheLine(Car());
  Until(GameEndingScore);
  EXPECT_THAT(driver->Texts(), IsSupersetOf({"Rank 5", "Level info"}));

  Tap("CloseButton");
  Until(OneKeyToFullLevel);
  EXPECT_EQ(driver->State()["scene"].AsString(), "GameScene");
  Tap("CancelButton");
  ReturnToLobby();
  // The 45 coins collected in the race are lost with it.
  EXPECT_EQ(CoinsEarned(), 0);
  EXPECT_EQ(Count(ItemType::Apple), 0);
  EXPECT_EQ(Player().GetCurrentChallengeLevel(), kRankLevel);
  EXPECT_EQ(Player().GetLevelStarState(kRankLevel), 0);
  EXPECT_EQ(Player().GetEachLevelFailCount(), 1);
}

TEST_F(RaceEnding, CarsStillDrivingAreListedByDistance) {
  Start(kRankLevel, kRankLevel);
  // The opponents are the heroes 2 to 5.
  const float kDistances[] = {600, 1200, 300, 900};
  // The player's car is at index 0, so the distances go to indices 1 to 4.
  for (std::size_t i = 0; i < std::size(kDistances); ++i) Race().carMoveList[i + 1]->moveLen = kDistances[i];
  CrossTheLine(Car());
  Until(GameRank);
  Wait(1);

  std::vector<std::string> names = driver->Texts();
  EXPECT_EQ(std::ranges::count(names, "Un Finish"), 4);
  // Drops every label but the heroes' names and keeps their order. The player, who finished, comes
  // first, then the others at 1200, 900, 600 and 300.
  std::erase_if(names, [](const std::string& text) {
    return !testing::Value(text, testing::AnyOf("Jorvel", "Sumira", "Dabron", "Feloni", "Quenta"));
  });
  EXPECT_THAT(names, ElementsAre("Jorvel", "Dabron", "Quenta", "Sumira", "Feloni"));
}

TEST_F(RaceEnding, RevivesAreFreeThenPaidThenDeclinedWithARank) {
  // The count rises with each free revive, and at 3 the next one costs diamonds. So the first
  // revive here is free and the second isn't.
  Start(kTimedLevel, 12, R"({"FreeRebornTimes": 2})");
  RunOutOfTime();
  Tap("RebornButton");
  EXPECT_FALSE(Data().IsPause);
  EXPECT_TRUE(Props().isSpeedUp);
  // The revive adds 20 seconds; the tolerance covers the time driven since.
  EXPECT_NEAR(Race().totalUseTime - Race().playerUseTime, 20, 0.3);
  EXPECT_EQ(Player().GetFreeRebornTimes(), 3);

  Wait(1);
  RunOutOfTime();
  Tap("RebornButton");
  Until(GiftPackage);
  driver->Back();
  Until(GameReborn);
  EXPECT_TRUE(Data().IsPause);

  // The revive takes 400 and leaves 50, and the count of free revives stays at 3.
  GiveJewels(450);
  Tap("RebornButton");
  Until(GamePlayerUI);
  EXPECT_EQ(Count(ItemType::Jewel), 50);
  EXPECT_EQ(Player().GetFreeRebornTimes(), 3);

  // Two cars ahead of the player's 1000 make the rank 3, though nobody has crossed the line.
  Race().carMoveList[1]->moveLen = Race().carMoveList[2]->moveLen = 2000;
  Car().moveLen = 1000;
  RunOutOfTime();
  Tap("CancelButton");
  Until(GameEndingScore);
  EXPECT_THAT(driver->Texts(), Contains("Rank 3"));
  EXPECT_EQ(Player().GetEachLevelFailCount(), 1);
}

TEST_F(RaceEnding, AReviveThatIsBeingPaidForCannotBeDeclined) {
  Start(kTimedLevel, 12, R"({"FreeRebornTimes": 3})");
  // Enough for two revives, so a second charge would show as 0 instead of 400.
  GiveJewels(800);
  RunOutOfTime();
  auto& box = *GameRebornControllor::Instance();
  // The box is called directly, so that the second tap and the closing reach it while the first
  // payment is under way.
  box.RebornBtnOnClick();
  box.RebornBtnOnClick();
  box.Back();
  Until(GamePlayerUI);
  EXPECT_FALSE(Data().IsPause);
  EXPECT_EQ(Count(ItemType::Jewel), 400);
}

TEST_F(RaceEnding, AnEndlessRunPaysForItsDistance) {
  Start(kEndless, 12);
  PlatformSetting::Instance()->isOpenLuckyNumbersActivity = true;
  PlatformSetting::Instance()->isOpenGamePlayingActivity = true;
  Data().curCoin = 77;
  Data().curEggCount = 3;
  RunOutOfTime();
  // The fraction is cut off, not rounded: score and text give 6168, not 6169.
  Car().moveLen = 6168.9f;
  driver->Back();
  Until(GameEndingScore);

  EXPECT_THAT(driver->Texts(), IsSupersetOf({"6168 m", "77", "x3"}));
  WaitForJewels(2);
  EXPECT_EQ(CoinsEarned(), 77);
  EXPECT_EQ(Count(ItemType::ColorEgg), 3);
  EXPECT_EQ(Player().GetGamePlayingActivityScore(), 6168);
  // 6168 ends in 168 and so in 8 as well, yet just the first of the two flags may be set.
  EXPECT_TRUE(Player().GetLuckyNumbersOneSixEightState());
  EXPECT_FALSE(Player().GetLuckyNumbersEightState());

  const int stamina = Count(ItemType::Strength);
  Tap("RestartButton");
  Until(GameSkill);
  // Unlike a numbered level, which takes one stamina on a restart, the endless mode takes none.
  EXPECT_EQ(Count(ItemType::Strength), stamina);
}

using StoryRace = RacePlayTest;

// What this guards against shows as a logged error or under the sanitizers.
TEST_F(StoryRace, PropsInPlayOutliveTheirCarsAndTheirScene) {
  const auto useEveryProp = [] {
    for (const CarMove* car : Race().carMoveList) {
      for (const auto& prop : EnumMembers<PropType>()) {
        // The mecha would take the other props off again.
        if (car->IsActive() && (prop.value != PropType::ShapeShift || car->isPlayer))
          car->propCon->UsePropByType(prop.value);
      }
    }
  };
  EnterLobby(R"({"CurrentChallengeLevel": 12})");
  StartRace(kWeedoutLevel);
  ASSERT_EQ(Race().gameLevelModel, GameLevelModel::Weedout);
  // Puts the player ahead, so that an opponent is the one to be taken out while its props are in
  // play.
  Car().moveLen = 500;
  useEveryProp();
  LeaveSeconds(0.2f);
  Wait(3);
  // Counts the cars that are no longer active: exactly one has been taken out.
  EXPECT_EQ(std::ranges::count(Race().carMoveList, false, &CarMove::IsActive), 1);

  useEveryProp();
  GameController::Instance()->ShowEndGame();
  Wait(6);
  // The scene is replaced after the props were used again, and the new race must still come up.
  GameController::Instance()->RestartGame();
  Until(GameSkill);
  Until(GamePlayerUI);

  useEveryProp();
  Tap("PauseButton");
  Tap("BackButton");
  ReturnToLobby();
}

TEST_F(StoryRace, IsWonThroughTheHudAlone) {
  EnterLobby(R"({"CurrentChallengeLevel": 5, "SelectedModel": 125, "ModelState": "125"})");
  const int coins = Count(ItemType::Coin);
  StartRace(5);
  driver->SetAutopilot(true);
  Until(GameEndingScore, 300);

  ASSERT_TRUE(Data().IsWin);
  EXPECT_GT(Data().curCoin, 0);
  // Strictly more than the coins collected, because the stars' reward has to come on top.
  EXPECT_GT(Count(ItemType::Coin), coins + Data().curCoin);
  EXPECT_GE(Player().GetLevelStarState(5), 1);
  EXPECT_EQ(Player().GetCurrentChallengeLevel(), 6);
}

}  // namespace
}  // namespace Marbeck

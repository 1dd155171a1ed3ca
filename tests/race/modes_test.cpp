/*
 * Checks how the race modes fill the grid, decide a win and end, along with the endless clock, the
 * rubber band and the hero bonuses. Tests choose a mode through the course, then write car
 * positions directly instead of waiting for the cars to drive there. The outcome is read from the
 * flow's data and from the hints and boxes in the told list. Where a box would wait for the user,
 * the test calls its callback or the flow itself.
 */
#include "race/items/create_prop_manager.h"
#include "tests/race/race_test.h"

namespace Marbeck {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Modes : public RaceTest {
 protected:
  static std::vector<std::pair<int, float>> Grid() {
    std::vector<std::pair<int, float>> grid;
    for (const CarMove* car : Race().carMoveList) grid.emplace_back(car->carId, car->xOffset);
    return grid;
  }

  /// Parks the field with the player in that place.
  static void ParkPlayerAt(int place) {
    // The player stands at 1000 m, rivals that should lead stand beyond it and the rest far
    // behind. For place 3, cars 1 and 2 are at 1020 and 1040 m, cars 3 and 4 at 60 and 80 m.
    Park(0, 1000, 0);
    for (int i = 1; i < std::ssize(Race().carMoveList); ++i) Park(i, i < place ? 1000 + 20 * i : 20 * i, 0);
  }
};

TEST_F(Modes, TheGridLeavesOutThePlayersOwnHero) {
  Start({.level = HeadlessRace::kEndless, .heroId = 305});
  EXPECT_THAT(Grid(), ElementsAre(Pair(305, 0), Pair(105, -18), Pair(205, -9), Pair(405, 9), Pair(505, 18)));
  // Of three listed opponents a duel takes one. It passes over 205, which is the player's hero at
  // another level, and picks 305.
  Start({.mode = "DualMeet", .opponents = "205|305|405", .heroId = 201});
  EXPECT_THAT(Grid(), ElementsAre(Pair(201, 0), Pair(305, 9)));
}

TEST_F(Modes, APlaceRaceIsWonWithinItsRankAndTiesGoToThePlayer) {
  struct Case {
    const char* mode;
    int carsAhead;
    bool isWin;
  };
  for (const Case& each : {Case{"Rank", 2, true}, {"Rank", 3, false}, {"DualMeet", 0, true}, {"DualMeet", 1, false}}) {
    SCOPED_TRACE(testing::Message() << each.mode << each.carsAhead);
    Start({.mode = each.mode, .minRank = 3});
    for (int i = 1; i <= each.carsAhead; ++i) Car(i).moveLen = Race().totalPathLen + 50;
    RunSteps(1);
    EXPECT_EQ(Race().finalRank, 0);
    // The leaders keep their 50 m while everyone else lands exactly on the finish together with
    // the player, so the expected rank shows that a tie goes to the player.
    for (CarMove* car : Race().carMoveList) car->moveLen = std::max(car->moveLen, Race().totalPathLen);
    RunSteps(5);
    EXPECT_EQ(Told(each.isWin ? "hint win" : "hint fail"), 1);
    EXPECT_EQ(Data().IsWin, each.isWin);
    EXPECT_EQ(Data().rank(), each.carsAhead + 1);
    EXPECT_TRUE(Race().isFinish);
  }
}

TEST_F(Modes, EliminationIsWonByLastingIntoTheLastThree) {
  for (int place = 1; place <= 5; ++place) {
    SCOPED_TRACE(place);
    Start({.mode = "Weedout", .useTime = 1});
    ParkPlayerAt(place);
    RunSeconds(5);
    EXPECT_EQ(Told(place <= 3 ? "hint win" : "hint fail"), 1);
    EXPECT_EQ(Count<CarMove>(), place);
    EXPECT_EQ(Told("out 501"), place < 5);
    // Every second the last car goes out. In place 4 car 4 goes first and the player is last after
    // 2 s, which is 6 - 4. In first place no rival is left after 4 s, hence the cap.
    EXPECT_NEAR(Race().playerUseTime, std::min(6 - place, 4), 0.05);
  }
}

TEST_F(Modes, ATimeOutOffersAReviveThatAddsTimeAndASpeedUp) {
  Start({.mode = "LimitTime", .useTime = 2});
  RunSeconds(2.1);
  EXPECT_TRUE(Data().IsPause);
  // A second death while the first is pending must not bring a second box. The box comes only
  // after a delay, which runs on although the race is paused.
  Flow().Dead();
  EXPECT_EQ(Told("box GameReborn"), 0);
  RunSeconds(1);
  EXPECT_EQ(Told("box GameReborn"), 1);

  Flow().Reborn();
  EXPECT_EQ(Race().totalUseTime, 22);
  EXPECT_TRUE(Props().isSpeedUp);
  Player().moveLen = Road().pathLen - 10;
  RunSeconds(1);
  EXPECT_EQ(Told("hint win"), 1);
}

TEST_F(Modes, EndlessAllowancesShrinkToTheirFloorAndAMissedOneTimesOut) {
  Start({.level = HeadlessRace::kEndless});
  EXPECT_EQ(Race().totalUseTime, 60);
  // The course table starts at 60 s and takes off 12 each time: 48, 36, then 24, which is raised
  // to the floor of 30. Time left over isn't carried along.
  for (const float allowance : {48, 36, 30, 30}) {
    Player().moveLen = Race().totalPathLen;
    RunSteps(1);
    EXPECT_NEAR(Race().totalUseTime - Race().playerUseTime, allowance, 0.001f);
  }
  RunSeconds(31);
  EXPECT_EQ(Told("box GameReborn"), 1);
  EXPECT_EQ(Told("lap 2"), 0);
}

TEST_F(Modes, TheEndRunsFromBannerToResultAndThenClearsTheWorld) {
  Start({.opponents = ""});
  Flow().FinishGame(true);
  EXPECT_FALSE(Data().IsPause);
  EXPECT_FALSE(CreatePropManager::Instance()->IsActive());
  // Once the race is finished its rank is fixed, so this must change nothing.
  Data().SetRank(4);
  EXPECT_EQ(Data().rank(), 1);

  boxCallback();
  Flow().ShowEndGame();
  EXPECT_THAT(told, ElementsAre("hint win", "box GameRank", "box GameEndingScore"));
  EXPECT_TRUE(Data().IsPause);
  RunSeconds(1);
  EXPECT_EQ(Count<CarMove>(), 0);
}

TEST_F(Modes, TheRubberBandReinsInLeadersWithoutReversingThem) {
  Start();
  Park(0, 500, 0).speed = 35;
  Park(1, 700, 9);
  Park(2, 300, 9);
  // The cap of 5 serves as a marker. It survives 39 steps and is replaced on the 40th, when the
  // caps are next worked out.
  Park(3, 560, 9).maxSpeed = 5;
  Park(4, 480, 9);
  RunSteps(39);
  EXPECT_EQ(Car(3).maxSpeed, 5);
  EXPECT_THAT(told, testing::Contains("behind 501 0 20"));
  RunSteps(1);
  // That is 20 below the player's 35. The same gap from a standing player would give -20, so the
  // check further down expects the cap to stop at 0.
  EXPECT_EQ(Car(1).maxSpeed, 15);
  EXPECT_EQ(Car(2).maxSpeed, 105);
  EXPECT_EQ(Car(3).maxSpeed, Car(3).origMaxSpeed);

  Player().speed = 0;
  RunSteps(40);
  EXPECT_EQ(Car(1).maxSpeed, 0);
}

TEST_F(Modes, AHeroEarnsItsBonusAtItsSkillLevel) {
  const std::tuple<int, float GameData::*, float, float> bonuses[] = {
      {100, &GameData::SpeedUpTime, 1.1f, 0},
      {200, &GameData::AddCoinPecent, 1.1f, 0},
      {300, &GameData::ShieldTime, 1, 1},
      {500, &GameData::MissileVertigoTime, 1, 1},
  };
  for (const auto& [hero, figure, factor, extra] : bonuses) {
    Start({.heroId = hero + 9});
    // Kept as a copy, because the next Start replaces the game data.
    const float plain = Data().*figure;
    Start({.heroId = hero + 10});
    EXPECT_FLOAT_EQ(Data().*figure, plain * factor + extra) << hero;
  }
  using enum ItemType;
  using testing::Pair;
  // Reads the race of the last hero in the table, 510. The number of apples is random, the other
  // kinds stay at zero.
  EXPECT_THAT(Data().RewardDic,
              testing::ElementsAre(Pair(Apple, testing::AnyOf(1, 2)), Pair(Banana, 0), Pair(Ganoderma, 0),
                                   Pair(Ginseng, 0), Pair(Pear, 0), Pair(Grape, 0)));
}

}  // namespace
}  // namespace Marbeck

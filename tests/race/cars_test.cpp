/*
 * Races cars on the test ring and checks their speed, steering, collisions, swerving, laps and
 * drift sound. Each test starts a fresh race, sets cars down or changes their fields, runs a known
 * number of steps or seconds, and then reads the race's state or what the presenters were told.
 * Start replaces the whole runtime, so references to cars must be fetched after it.
 */
#include "race/cars/player_car_control.h"
#include "race/presenters/race_audio.h"
#include "tests/race/race_test.h"

namespace Marbeck {
namespace {

using Cars = RaceTest;

const TestCourse kAlone{.opponents = ""};
const TestCourse kOneTrafficCar{.opponents = "", .items = {"NormalCar1^0*0*40^"}};

TEST_F(Cars, SpeedFollowsTheCapStepByStepAndAPauseHoldsEverything) {
  Start(kAlone);
  CarMove& car = Player();
  car.acceleration = 0.5f;
  car.maxSpeed = 30;
  RunSteps(10);
  EXPECT_FLOAT_EQ(car.speed, 6);
  // Above the cap the car loses 3 in two steps, from 34 to 31. Two more such steps would give 28,
  // so the last check shows the fall ending at 30.
  car.speed = 34;
  RunSteps(2);
  EXPECT_FLOAT_EQ(car.speed, 31);
  RunSteps(2);
  EXPECT_FLOAT_EQ(car.speed, 30);

  // The tuple copies the values, so the earlier snapshot can't change along with the race.
  const auto snapshot = [&] { return std::tuple(car.moveLen, car.runningTime, Race().playerUseTime); };
  const auto before = snapshot();
  Flow().PauseGame();
  RunSeconds(1);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(Cars, SteeringStopsAtTheEdgeAndAShoveCannotBeSteeredOutOf) {
  Start(kAlone);
  CarMove& car = Put(0, 0, 0);
  car.isTurnLeft = true;
  RunSeconds(0.5);
  EXPECT_GT(glm::dot(car.Object().Right(), car.curCenterMoveDir), 5) << "the nose points into the swerve";
  RunSeconds(2);
  EXPECT_THAT(car.xOffset, testing::AllOf(testing::Ge(17.5f), testing::Le(18)));

  car.isTurnLeft = false;
  car.ChangeOffsetTo(10, true);
  // The shove to 10 was made with true, so this plain request must not displace it.
  car.ChangeOffsetTo(-10, false);
  RunSeconds(2);
  EXPECT_NEAR(car.xOffset, 10, 0.7f);
  car.ChangeOffsetTo(-10, false);
  // Between plain requests the later one wins, and its 25 is cut to the road's edge at 18.
  car.ChangeOffsetTo(25, false);
  RunSeconds(2);
  EXPECT_NEAR(car.xOffset, 18, 0.1f);
  EXPECT_FALSE(car.isChangeXOffset);
}

TEST_F(Cars, TrafficRammedAtFullSpeedFliesOffAndPays) {
  for (const bool isShielded : {false, true}) {
    Start(kOneTrafficCar);
    CarMove& traffic = Traffic();
    Put(0, 0, 0);
    Data().curMulti = 2;
    if (isShielded) Props().StartShield(5);
    while (traffic.isRunning) RunSteps(1);
    EXPECT_FLOAT_EQ(Player().speed, Player().maxSpeed * (isShielded ? 1 : 0.8f));
    RunSeconds(1);
    EXPECT_GT(traffic.Object().Position().y, 5);
    RunSeconds(1.2);
    EXPECT_FALSE(traffic.Object().ActiveSelf());
    EXPECT_EQ(Data().crashCarCount, 1);
    EXPECT_EQ(Data().curCoin, 10);
  }
}

TEST_F(Cars, BelowFullSpeedARearEndPushesAndBothCarsStepAside) {
  Start(kOneTrafficCar);
  CarMove& car = Put(0, 0, -1);
  // Without acceleration the car stays 0.2 below its cap, so this isn't a full-speed ram. The 200
  // m bound ends the loop if the cars never touch.
  car.acceleration = 0;
  car.speed -= 0.2f;
  while (Data().crashCount == 0 && car.moveLen < 200) RunSteps(1);
  EXPECT_FLOAT_EQ(Traffic().speed, 38);
  EXPECT_FLOAT_EQ(car.speed, 38 * 0.6f);
  RunSeconds(0.5);
  EXPECT_NEAR(car.xOffset, -3, 0.7f);
  EXPECT_NEAR(Traffic().xOffset, 2, 0.7f);
  EXPECT_EQ(Data().crashCarCount, 0);
}

TEST_F(Cars, AnOpponentSwervesFromACarAheadToWhicheverSideIsFree) {
  Start();
  // The player blocks the way 10 m ahead and car 2 blocks the right. Car 3 is 100 m off, so the
  // left, with its positive offsets, is free until car 3 is parked there below.
  Park(0, 10, 0);
  Park(2, 0, -5);
  Park(3, 100, 5);
  CarMove& opponent = Park(1, 0, 0);
  RunSeconds(0.4);
  EXPECT_GT(opponent.xOffset, 1.5f);

  Park(1, 0, 0);
  Park(3, 0, 5);
  RunSeconds(1);
  EXPECT_EQ(opponent.xOffset, 0);
}

TEST_F(Cars, LapsAreAnnouncedUpToTheLast) {
  Start({.opponents = "", .laps = 3});
  for (int lap = 1; lap <= 3; ++lap) {
    Player().moveLen = Road().pathLen * static_cast<float>(lap) + 1;
    EXPECT_NEAR(PlayerCarControl::Instance()->GetPathPercent(), lap / 3.0, 0.001);
    RunSteps(2);
  }
  EXPECT_THAT(told, testing::ElementsAre("lap 2", "sound LastLap", "lap 3", "hint win"));
}

TEST_F(Cars, TheScreechOfADriftNeverOutlastsIt) {
  struct Tyres : RaceAudio {
    void SetDrifting(bool isOn) override { isScreeching = isOn; }
    bool isScreeching = false;
  };
  const auto drift = [this]() -> const Tyres& {
    Start(kAlone);
    // This has to follow Start, which installs a recording audio presenter of its own.
    const Tyres& tyres = Provide<RaceAudio, Tyres>();
    Put(0, 0, -15).isTurnLeft = true;
    RunSteps(35);
    EXPECT_TRUE(tyres.isScreeching);
    Player().isTurnLeft = false;
    return tyres;
  };

  // Some length of counter-steering leaves the car dead straight.
  for (int steps = 15; steps <= 25; ++steps) {
    const Tyres& tyres = drift();
    Player().isTurnRight = true;
    RunSteps(steps);
    Player().isTurnRight = false;
    RunSteps(100);
    EXPECT_FALSE(tyres.isScreeching) << steps << " steps back";
  }

  const Tyres& tyres = drift();
  Flow().Dead();
  EXPECT_FALSE(tyres.isScreeching);
}

}  // namespace
}  // namespace Marbeck

/*
 * Stages weapon encounters in a simulated race: a test starts the race, puts cars at fixed
 * distances and offsets, fires through a car's props and usually lets some time run. The outcome
 * is read from flags on the cars, the race data, the number of live behaviours and the count of
 * sounds or messages told. Several run times lie just before and just after a limit, so such a
 * pair has to be changed together.
 */
#include "platform/core/enum_names.h"
#include "race/weapons/bombs.h"
#include "race/weapons/hazards.h"
#include "race/weapons/projectiles.h"
#include "tests/race/race_test.h"

namespace Marbeck {
namespace {

using Weapons = RaceTest;

TEST_F(Weapons, EachReachesItsVictimSparesTheRestAndGoesBackToThePool) {
  struct Case {
    PropType prop;
    Vec2 victim;
    Vec2 bystander;
  };
  // Distance and offset, with the player at (100, 0).
  const Case cases[] = {
      {PropType::Missile, {250, 15}, {300, 0}},        {PropType::GreenTurtleShell, {300, 0}, {200, 6}},
      {PropType::RedTurtleShell, {300, 6}, {200, 12}}, {PropType::Mine, {150, 15}, {180, 0}},
      {PropType::FireBall, {100, 7}, {100, -10}},      {PropType::Gloves, {100, 7}, {100, -10}},
      {PropType::Mushroom, {100, 6.4f}, {100, -10}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(PropId(each.prop));
    Start({.opponents = "201|301"});
    Park(0, 100, 0);
    Park(1, each.victim.x, each.victim.y);
    Park(2, each.bystander.x, each.bystander.y);
    // The shields serve as hit markers: the struck car loses its shield, while the bystander's
    // must still be up after the 8 seconds run below.
    Props(1).StartShield(20);
    Props(2).StartShield(20);
    Props().UsePropByType(each.prop);
    // Set after the use, so that it also clears any speed the weapon itself gave the player.
    Player().speed = 0;
    RunSeconds(8);
    EXPECT_FALSE(Props(1).isShield);
    EXPECT_TRUE(Props(2).isShield);
    EXPECT_EQ(Told(fmt::format("hit with {}", EnumName(each.prop))), 1);
    EXPECT_EQ(Data().beHitCount, 0);
    EXPECT_EQ(Count<BehaviourBase>(), 0);
  }
}

TEST_F(Weapons, ThePlayersBlowTrafficAwayForCoins) {
  const std::pair<PropType, float> cases[] = {{PropType::Missile, 100}, {PropType::GreenTurtleShell, 100},
                                              {PropType::Mine, 32},     {PropType::FlyBmob, 125},
                                              {PropType::FireBall, 7},  {PropType::Gloves, 6.9f}};
  for (const auto& [prop, distance] : cases) {
    SCOPED_TRACE(PropId(prop));
    Start({.opponents = "", .items = {fmt::format("NormalCar1^0*0*{}^", distance - 1)}});
    CarMove& traffic = Traffic();
    // The two contact cases, at 7 and 6.9, start from offset 5, the others from the middle of the
    // road.
    Park(0, 0, distance < 10 ? 5 : 0);
    Props().UsePropByType(prop);
    RunSeconds(3);
    EXPECT_FALSE(traffic.isRunning);
    EXPECT_EQ(Data().curCoin, 5);
  }
}

TEST_F(Weapons, RedShellsSpreadWithinTheRoad) {
  // Lanes lie 6 apart around the shooter unless one would leave the road. From 12 they are 6, 12
  // and 18; from 15 they would be 9, 15 and 21, so the whole fan moves inwards to 3, 9 and 15.
  for (const auto& [from, firstLane] : {std::pair{15.0f, 3.0f}, {0, -6}, {-15, -15}, {12, 6}}) {
    Start({.opponents = ""});
    Park(0, 0, from);
    Props().StartRedTurtleShell();
    std::vector<float> lanes;
    for (const auto* shell : Scene::FindComponents<TurtleShellBehaviour>()) lanes.push_back(shell->xOffset);
    EXPECT_THAT(lanes, testing::UnorderedElementsAre(firstLane, firstLane + 6, firstLane + 12));
  }
}

TEST_F(Weapons, OnlyShellsAndFlyBombsFlyOnThroughAPause) {
  Start({.opponents = "201"});
  Park(1, 145, 5);
  Flow().PauseGame();
  for (const PropType prop : {PropType::Missile, PropType::Mine, PropType::GreenTurtleShell, PropType::FlyBmob}) {
    Props().UsePropByType(prop);
  }
  RunSeconds(1.1);
  EXPECT_TRUE(Car(1).isCarExplode);
  RunSeconds(6);
  // By now 7.1 seconds have passed in the pause: shells and bomb are used up, while the missile
  // and the mine are still waiting.
  EXPECT_EQ(Count<TurtleShellBehaviour>() + Count<FlyBmobBehaviour>(), 0);
  EXPECT_EQ(Count<MissileBehaviour>() + Count<MineBehaviour>(), 2);
  EXPECT_EQ(Told("sound MissileExplode"), 2);
  Flow().ResumeGame();
  RunSeconds(8);
  EXPECT_EQ(Told("sound Shooting"), 1 + 20);
}

TEST_F(Weapons, TheMissileHerosBonusStunsThePlayersVictimForASecondAfterItsFlip) {
  struct Case {
    int heroId;
    int shooter;
    bool isStunned;
  };
  // The fifth hero has its skill from level 10 on, and an opponent's missile owes nothing to it.
  const Case cases[] = {{510, 0, true}, {509, 0, false}, {510, 1, false}};
  for (const auto& [heroId, shooter, isStunned] : cases) {
    SCOPED_TRACE(fmt::format("hero {} shooter {}", heroId, shooter));
    Start({.opponents = "201", .heroId = heroId});
    CarMove& victim = Park(1 - shooter, 150, 0);
    Park(shooter, 100, 0);
    Props(shooter).StartMissile(1);
    // The limit of 200 steps turns a miss into a failed assertion instead of an endless loop.
    for (int step = 0; step < 200 && !victim.isCarExplode; ++step) RunSteps(1);
    ASSERT_TRUE(victim.isCarExplode);
    while (victim.isCarExplode) RunSteps(1);
    EXPECT_EQ(victim.isLighting, isStunned);
    // The checks at 0.95 and 1.05 seconds bracket the one-second stun; a victim without the stun
    // must already be running at the first.
    RunSeconds(0.95);
    EXPECT_EQ(victim.isRunning, !isStunned);
    RunSeconds(0.1);
    EXPECT_TRUE(victim.isRunning);
  }
}

TEST_F(Weapons, AMissileWhoseTargetIsEliminatedFliesOutItsRange) {
  Start({.opponents = "201"});
  Park(1, 100, 10);
  Props().StartMissile(1);
  // A few steps put the missile in flight before its target disappears. No explosion sound
  // afterwards shows that it ran out rather than hit.
  RunSteps(5);
  Car(1).Object().SetActive(false);
  RunSeconds(3);
  EXPECT_EQ(Count<MissileBehaviour>(), 0);
  EXPECT_EQ(Told("sound MissileExplode"), 0);
}

TEST_F(Weapons, WhatAnEliminatedCarWearsGoesBackToThePool) {
  const PropType worn[] = {PropType::FireBall, PropType::Gloves, PropType::Mushroom};
  Start({.mode = "Weedout", .opponents = "201|301", .useTime = 1});
  Park(0, 500, 0);
  Park(1, 300, 0);
  Park(2, 100, 0);
  for (const PropType prop : worn) Props(2).UsePropByType(prop);
  RunSeconds(1.1);
  ASSERT_EQ(Told("out 301"), 1);
  // Counted once the eliminated car's three effects should be back in the pool. If car 1 can wear
  // those same objects, the count stays as it is.
  const std::size_t objects = Scene::ObjectCount();
  for (const PropType prop : worn) Props(1).UsePropByType(prop);
  EXPECT_EQ(Scene::ObjectCount(), objects) << "the pool had to make new ones";
}

TEST_F(Weapons, AShellFromACarThatIsHeldBackStillLeaves) {
  Start({.opponents = "201"});
  Park(1, 500, 0).maxSpeed = 0;
  Props(1).StartGreenTurtleShell();
  RunSeconds(10);
  EXPECT_EQ(Count<TurtleShellBehaviour>(), 0);
}

TEST_F(Weapons, APeelSparesItsOwnerForThreeSeconds) {
  Start({.opponents = ""});
  Put(0, 20, 0);
  Props().StartBananaPeel();
  // The number of the pass is also the expected number of hits: the first 3 seconds on the peel do
  // nothing, the next pass hits and uses it up.
  for (const int hits : {0, 1}) {
    Put(0, 0, 0);
    RunSeconds(3);
    EXPECT_EQ(Data().beHitCount, hits);
    EXPECT_EQ(Count<BananaBehaviour>(), 1 - hits);
  }
}

TEST_F(Weapons, LightningStrikesEveryRivalAfterASecondAndInkOnlyTheNearest) {
  Start();
  // Distances are 100, 110, 140, 190 and 260, so car 1 is clearly the nearest rival to car 0.
  for (int i = 0; i < 5; ++i) Put(i, 100 + 10 * static_cast<float>(i * i), 8 * static_cast<float>(i - 2));
  Props().StartCuttleFish();
  EXPECT_EQ(Car(1).speed, Car(1).maxSpeed / 2);
  EXPECT_EQ(Car(2).speed, Car(2).maxSpeed);

  Props().StartLighting();
  RunSeconds(0.9);
  EXPECT_FALSE(Car(4).isLighting);
  RunSeconds(0.2);
  // The two flags must differ on every car, which means that each rival is struck and the player
  // is not.
  for (const CarMove* car : Race().carMoveList) EXPECT_NE(car->isLighting, car->isPlayer);
  EXPECT_EQ(Count<LightingBehaviour>(), 0);
}

}  // namespace
}  // namespace Marbeck

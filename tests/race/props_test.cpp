/*
 * Checks what hits, guards and timed props do to a car. The hits run as a parameterised suite:
 * every row of the hit table is tried on a bare car and again behind each guard, and the reaction
 * is worked out from the car's flags. The other tests start props directly or by their type, then
 * watch their flags, the speed cap and the worn weapons as racing time passes. The last one needs
 * no race and draws from a table of its own.
 */
#include "race/props/prop_draw.h"
#include "race/weapons/worn_weapons.h"
#include "tests/race/race_test.h"

namespace Marbeck {
namespace {

using PropEffects = RaceTest;

enum class Reaction { None, Flip, Stun, Slip, Slow, Ink };
enum class Guard { None, Shield, SpeedUp, Mecha, Grace };

// One kind of hit: the method that delivers it, the reaction it causes on an unguarded car, and
// exactly what the presenters are told, in order.
struct HitCase {
  const char* name;
  void (PropControl::*hit)();
  Reaction reaction;
  std::vector<std::string> told;

  // True for the reactions that take the car out of the driver's hands. Those are followed by a
  // spell of invincibility and are also what that spell stops; slowing and ink are neither.
  bool IsDisabling() const { return reaction != Reaction::Slow && reaction != Reaction::Ink; }
};

const HitCase kHits[] = {
    {"Missile", &PropControl::MissileHit, Reaction::Flip, {"sound Bomb", "hit by Missile"}},
    {"FlyBomb", &PropControl::FlyBombHit, Reaction::Flip, {"hit by FlyBmob"}},
    {"FireBall", &PropControl::FireBallHit, Reaction::Slow, {"hit by FireBall"}},
    {"Mushroom", &PropControl::MushroomHit, Reaction::Stun, {"sound Stun", "hit by Mushroom"}},
    {"Gloves", &PropControl::GlovesHit, Reaction::Stun, {"sound Stun", "sound Bang", "hit by Gloves"}},
    {"Slip", &PropControl::SlipHit, Reaction::Slip, {"sound BananaSlip", "hit by BananaPeel"}},
    {"Lighting", &PropControl::LightingHit, Reaction::Stun, {"sound Stun", "sound Lighting", "hit by Lighting"}},
    {"Shell", &PropControl::TurtleShellHit, Reaction::Flip, {"sound ShellHit"}},
    {"Mine", &PropControl::MineHit, Reaction::Flip, {"sound Bomb", "hit by Mine"}},
    {"Ink", &PropControl::CuttleFishHit, Reaction::Ink, {"ink true", "sound CuttleFish", "hit by CuttleFish"}},
};

class Hits : public RaceTest, public testing::WithParamInterface<HitCase> {
 protected:
  // Starts a new race, puts up the guard, delivers the hit and names the reaction. No step runs in
  // between, so the flags and the speed are read just as the hit left them.
  Reaction HitPlayerBehind(Guard guard) {
    Start({.opponents = ""});
    Put(0, 0, 0);
    if (guard == Guard::Shield) Props().StartShield(5);
    if (guard == Guard::SpeedUp) Props().StartSpeedUp(5);
    if (guard == Guard::Mecha) Props().StartShapeShift(5);
    if (guard == Guard::Grace) Props().StartInvincible();
    // Taken after the guard is up, since a guard may change the speed itself.
    const float speed = Player().speed;
    // Drops what the start and the guard told, so that only the hit's own messages remain.
    told.clear();

    (Props().*GetParam().hit)();

    if (Player().isCarExplode) return Reaction::Flip;
    if (Player().isLighting) return Reaction::Stun;
    if (Player().isSliping) return Reaction::Slip;
    // An exact comparison works here because nothing has accelerated the car since the hit.
    if (Player().speed == speed / 2) return Reaction::Slow;
    return Told("ink true") ? Reaction::Ink : Reaction::None;
  }
};

TEST_P(Hits, LandOnAnUnguardedCarWhichThenRecovers) {
  EXPECT_EQ(HitPlayerBehind(Guard::None), GetParam().reaction);
  EXPECT_EQ(told, GetParam().told);
  EXPECT_EQ(Data().beHitCount, 1);
  RunSeconds(3.3);
  EXPECT_TRUE(Player().isRunning);
  EXPECT_NEAR(Player().Object().Position().y, 0, 0.01f);
  // The spell of invincibility ends between 3.3 and 3.6 s after the hit, so it is still on here
  // and gone at the next check.
  EXPECT_EQ(Props().isInvincible, GetParam().IsDisabling());
  RunSeconds(0.3);
  EXPECT_FALSE(Props().isInvincible);
  // Ink that was shown must be taken away again. For the other hits both counts are zero.
  EXPECT_EQ(Told("ink false"), Told("ink true"));
}

TEST_P(Hits, AreStoppedByGuards) {
  EXPECT_EQ(HitPlayerBehind(Guard::SpeedUp), Reaction::None);
  EXPECT_EQ(HitPlayerBehind(Guard::Mecha), Reaction::None);
  EXPECT_EQ(HitPlayerBehind(Guard::Grace), GetParam().IsDisabling() ? Reaction::None : GetParam().reaction);
  // The shield comes last because the two checks below read this race: the hit uses the shield up
  // but doesn't count as a hit taken.
  EXPECT_EQ(HitPlayerBehind(Guard::Shield), Reaction::None);
  EXPECT_FALSE(Props().isShield);
  EXPECT_EQ(Data().beHitCount, 0);
}

// The row's name becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Props, Hits, testing::ValuesIn(kHits), [](const auto& info) { return info.param.name; });

TEST_F(PropEffects, TimedOnesLastTheirTimeOfRacingAndAreRenewedNotStacked) {
  const std::tuple<PropType, bool PropControl::*, float GameData::*, float> effects[] = {
      {PropType::SpeedUp, &PropControl::isSpeedUp, &GameData::SpeedUpTime, 2.5f},
      {PropType::SpeedAdd, &PropControl::isSpeedAdd, &GameData::SpeedAddTime, 1.5f},
      {PropType::Mushroom, &PropControl::isMushroom, &GameData::MushroomTime, 1.5f},
      {PropType::Shield, &PropControl::isShield, &GameData::ShieldTime, 1},
      {PropType::FireBall, &PropControl::isFireBall, &GameData::FireBallTime, 1},
      {PropType::Gloves, &PropControl::isGlove, &GameData::GloveTime, 1},
  };
  for (const auto& [prop, isOn, duration, capFactor] : effects) {
    SCOPED_TRACE(PropId(prop));
    Start({.opponents = ""});
    Props().UsePropByType(prop);
    RunSeconds(1);
    Props().UsePropByType(prop);
    EXPECT_LE(Count<WornWeapon>(), 1);
    Flow().PauseGame();
    RunSeconds(20);
    Flow().ResumeGame();
    // Counted from the second use, the effect lasts its full time and ends within half a second
    // after it. Stacked uses would leave it on for longer, and counting the pause would have ended
    // it already.
    RunSeconds(Data().*duration - 0.1);
    EXPECT_TRUE(Props().*isOn);
    EXPECT_FLOAT_EQ(Player().maxSpeed, Player().origMaxSpeed * capFactor);

    RunSeconds(0.6);
    EXPECT_FALSE(Props().*isOn);
    EXPECT_EQ(Player().maxSpeed, Player().origMaxSpeed);
    EXPECT_EQ(Player().Object().LocalScale(), kOne);
    EXPECT_EQ(Count<WornWeapon>(), 0);
    EXPECT_EQ(Data().itemUseCount, 2);
  }
}

TEST_F(PropEffects, ASpeedUpTakesOverFromAPadAndStunsEvenShieldedRivals) {
  Start({.opponents = "201", .items = {"SpeedUpProp^0*0*5^"}});
  Props(1).StartShield(9);
  RunSeconds(0.5);
  ASSERT_TRUE(Props().isSpeedAdd);
  Props().StartSpeedUp(3);
  // A pad's boost must not replace the stronger one that is running. It isn't counted either:
  // three were started, but the count is 2.
  Props().StartSpeedAdd(9);
  EXPECT_TRUE(Car(1).isLighting);
  EXPECT_TRUE(Props(1).isShield);
  RunSeconds(2);
  EXPECT_FALSE(Props().isSpeedAdd);
  EXPECT_FLOAT_EQ(Player().speed, 2.5f * Player().origMaxSpeed);
  EXPECT_EQ(Data().speeedUpCount, 2);
}

TEST_F(PropEffects, TheMechaShedsOtherPropsAndTurnsBackAfterItsAttack) {
  Start({.opponents = ""});
  for (const PropType prop : {PropType::Mushroom, PropType::Gloves, PropType::FireBall}) Props().UsePropByType(prop);
  RunFrames(2);
  Props().StartShapeShift(2);
  // The mecha is asked for 2 s but stays on for its attack, so it is still there at 3.7 s and has
  // turned back by 4 s.
  RunSeconds(3.7);
  EXPECT_FALSE(Props().isMushroom || Props().isGlove || Props().isFireBall);
  EXPECT_EQ(Player().Object().LocalScale(), kOne);
  EXPECT_TRUE(Props().shapeShiftTrans->ActiveSelf() && !Props().carTrans->ActiveSelf());
  EXPECT_EQ(Told("lock false"), 0);
  RunSeconds(0.3);
  EXPECT_TRUE(Props().carTrans->ActiveSelf() && !Props().shapeShiftTrans->ActiveSelf());
  EXPECT_EQ(Told("lock false"), 1);
  EXPECT_EQ(Player().maxSpeed, Player().origMaxSpeed);
}

TEST_F(PropEffects, AnOpponentUsesOnlyItsLatestPropAndThePlayerWaitsForTheButton) {
  Start({.opponents = "201"});
  Props().GetProp(PropId(PropType::Shield));
  Props(1).GetProp(PropId(PropType::Gloves));
  RunSeconds(0.4);
  // A new prop replaces the gloves and starts the wait again. The opponent hasn't used it 0.4 s
  // later, but has 2.6 s after getting it.
  Props(1).GetProp(PropId(PropType::Shield));
  RunSeconds(0.4);
  EXPECT_FALSE(Props(1).isShield);
  RunSeconds(2.2);
  EXPECT_TRUE(Props(1).isShield);
  EXPECT_FALSE(Props(1).isGlove || Props().isShield);

  Props().UseCurProp();
  // The prop is spent by the first call, so the second finds nothing to use and the use count
  // stays at 1.
  Props().UseCurProp();
  EXPECT_TRUE(Props().isShield);
  EXPECT_EQ(Data().itemUseCount, 1);
}

TEST_F(PropEffects, TheDrawFollowsEachSidesRatesAndFallsBackOnTheMecha) {
  std::string table = "Id,PropRate,NPCPropRate\n";
  // The player's rates add up to only 0.75, all on id 15, so the other quarter of the draws must
  // fall back on id 14. Opponents always get 25.
  for (int id = 14; id <= 25; ++id) table += fmt::format("{},{},{}\n", id, id == 15 ? 0.75 : 0, id == 25 ? 1 : 0);
  Assets::Override("Data/PropConfigData", table);
  std::map<int, int> drawn;
  for (int i = 0; i < 1000; ++i) {
    ++drawn[GetRandomPropId(true)];
    ASSERT_EQ(GetRandomPropId(false), 25);
  }
  // The spread of such a count is about 14, so a margin of 50 rarely fails by chance.
  EXPECT_NEAR(drawn[15], 750, 50);
  EXPECT_EQ(drawn[14] + drawn[15], 1000);
}

}  // namespace
}  // namespace Marbeck

/*
 * Keeps weapons on their owner's car for a limited time, during which they can hit one car after
 * another. Show marks the weapon as worn and starts the timer, and Hide returns it to the pool and
 * takes the mark away. Fire balls and gloves carry that mark as flags on the owner; the mushroom
 * sets none.
 */
#include "race/weapons/worn_weapons.h"

#include "platform/core/fields.h"
#include "race/cars/car_move.h"
#include "race/flow/race_time.h"
#include "race/props/prop_control.h"

namespace Marbeck::ScriptsGameScene {
namespace {

constexpr float kPunchReach = 3;

}  // namespace

void WornWeapon::Show(float seconds) {
  SetWorn(true);
  // The old timer has to go, or it would hide the weapon early: shown for 5 seconds and again
  // after 3, it ends at 8, not at 5.
  StopAllRoutines();
  StartRoutine(IERecycle(seconds));
}

Routine WornWeapon::IERecycle(float seconds) {
  co_await WaitRaceSeconds(seconds);
  Hide();
}

void WornWeapon::Hide() {
  Recycle();
  SetWorn(false);
}

void WornWeapon::OnTouchTraffic(CarMove& traffic) {
  Owner().PlayOwnSound(SoundName::CarCrashFly);
  Strike(traffic);
}

void FireBallBehaviour::Describe(Fields& fields) {
  fields("rotateSpeed", rotateSpeed_);
  fields("fireTransList", fireTransList_);
}

void FireBallBehaviour::OnFrame() {
  // In the car's own space, so that the ring neither drifts nor tilts however far from the origin it is.
  const Quat turn = AngleAxis(rotateSpeed_, kUp);
  for (SceneObject* ball : fireTransList_) {
    ball->SetLocalPosition(turn * ball->LocalPosition());
    // Multiplying a rotation by another frame after frame builds up rounding error, which
    // normalizing removes.
    ball->SetLocalRotation(glm::normalize(turn * ball->LocalRotation()));
  }
}

void FireBallBehaviour::SetWorn(bool isWorn) {
  Owner().isFireBall = isWorn;
}

void FireBallBehaviour::OnTouchRival(CarMove& rival) {
  rival.propCon->FireBallHit();
  Owner().ReportHit(PropType::FireBall);
}

void GlovesBehaviour::SetWorn(bool isWorn) {
  Owner().isGlove = isWorn;
}

void GlovesBehaviour::OnTouchRival(CarMove& rival) {
  rival.propCon->GlovesHit();
  Owner().PlayOwnSound(SoundName::Bang);
  ShowPunch(rival);
}

void GlovesBehaviour::OnTouchTraffic(CarMove& traffic) {
  WornWeapon::OnTouchTraffic(traffic);
  ShowPunch(traffic);
}

void GlovesBehaviour::ShowPunch(const CarMove& victim) {
  // This return also skips ReportHit, so gloves report hits only for the player.
  if (!Owner().isPlayer) return;
  // Offsets grow to the left, so a victim with the smaller one is on the right: owner 2 against
  // victim -1 gives +3. Equal offsets count as left.
  const float rightward = Owner().carMove->xOffset > victim.xOffset ? kPunchReach : -kPunchReach;
  const Vec3 point = Object().Position() + Object().Right() * rightward + Object().Up();
  Service<RaceEffects>().PlayEffect(SceneEffect::Explosion, point, &Object());
  Service<RaceEffects>().ExplosionFx(point);
  Object().SetLocalPosition(kZero);
  Owner().ReportHit(PropType::Gloves);
}

void MushroomBehaviour::OnTouchRival(CarMove& rival) {
  rival.propCon->MushroomHit();
  Owner().ReportHit(PropType::Mushroom);
}

}  // namespace Marbeck::ScriptsGameScene

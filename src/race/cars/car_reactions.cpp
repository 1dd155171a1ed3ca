/*
 * Plays out what hits do to a car, as routines that run over several frames. Thrown traffic is
 * left to its rigid body and switched off after its flight. The flip, the slip and the stun go
 * through Halt instead, which stops the car and starts a named routine; that routine lets the car
 * drive again at its end. A repeated hit of the same kind restarts its routine.
 */
#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "race/cars/car_move.h"
#include "race/presenters/race_audio.h"
#include "race/presenters/race_camera.h"
#include "race/presenters/race_effects.h"
#include "race/props/prop_control.h"

namespace Marbeck::ScriptsGameScene {
namespace {

constexpr float kTrafficMass = 100;
constexpr float kBlastSpeed = 30;
constexpr float kBlastRadius = 2;
constexpr float kBlastDepth = 3;
constexpr float kThrowSpeed = 70;
constexpr float kFlightSeconds = 2;
constexpr float kFlightCeiling = 40;

constexpr float kPlayerFlipHeight = 5;
constexpr float kOpponentFlipHeight = 8;
constexpr float kFlipSeconds = 0.4f;
constexpr Vec3 kFlipPerFrame{15, 0, 0};
constexpr float kSlipSeconds = 0.2f;
constexpr Vec3 kSlipPerFrame{0, 30, 0};
constexpr float kLightingEffectSeconds = 2;
constexpr float kVertigoEffectSeconds = 1.5f;

Routine Spin(SceneObject* object, Vec3 degreesPerFrame, float seconds) {
  for (; seconds > 0; seconds -= Time::Delta()) {
    object->Rotate(degreesPerFrame);
    co_await NextFrame();
  }
}

}  // namespace

void CarMove::ExplodeCar() {
  // Otherwise OnFixedStep would go on putting the car back on the road while the body flies.
  isRunning = false;
  Rigidbody& body = *Get<Rigidbody>();
  body.Release(kTrafficMass);
  body.AddExplosionVelocity(kBlastSpeed, Object().Position() + Object().Forward(), kBlastRadius, kBlastDepth);
  body.AddVelocity(Object().Forward() * kThrowSpeed);
  StopRoutine("IECheckExplodeCarEnd");
  StartRoutine(IECheckExplodeCarEnd(), "IECheckExplodeCarEnd");
}

Routine CarMove::IECheckExplodeCarEnd() {
  const float startHeight = Object().Position().y;
  for (float seconds = kFlightSeconds; seconds > 0; seconds -= Time::Delta()) {
    co_await NextFrame();
    const float climb = Object().Position().y - startHeight;
    // The flight ends early once the car sinks below its starting height or rises too far: from a
    // height of 2, below 2 or above 42.
    if (climb < 0 || climb > kFlightCeiling) break;
  }
  Get<Rigidbody>()->MakeKinematic();
  Object().SetActive(false);
}

void CarMove::Halt(Routine reaction, std::string_view name) {
  speed = 0;
  isRunning = false;
  // Stopping comes first because both routines have the same name; the other way round, the new
  // one would be stopped.
  StopRoutine(name);
  StartRoutine(std::move(reaction), std::string(name));
}

void CarMove::CarExplode(float stunAfterFlip) {
  if (!Object().ActiveInHierarchy()) return;
  Halt(IECarExplode(stunAfterFlip), "IECarExplode");
  // With isRunning off, TurnBody no longer runs and can't hide these itself.
  Service<RaceEffects>().HideSparkAndTrace(*this);
  if (isPlayer) Service<RaceCamera>().Jolt();
}

Routine CarMove::IECarExplode(float stunAfterFlip) {
  isCarExplode = true;
  // The pose is put back after the flip, which works because a halted car doesn't move along the
  // road meanwhile.
  const Vec3 origPos = Object().Position();
  const Vec3 origVec = Object().Forward();
  Object().SetPosition(origPos + kUp * (isPlayer ? kPlayerFlipHeight : kOpponentFlipHeight));
  co_await Spin(&Object(), kFlipPerFrame, kFlipSeconds);
  Object().SetPosition(origPos);
  Object().SetRotation(LookRotation(origVec));
  isRunning = true;
  isCarExplode = false;
  // Must come after isRunning is set, since the stun turns it off again; in the reverse order the
  // car would drive through its stun.
  if (stunAfterFlip > 0) CarVertigo(stunAfterFlip);
}

void CarMove::CarSlip() {
  if (!Object().ActiveInHierarchy()) return;
  Halt(IECarSlip(), "IECarSlip");
  Service<RaceEffects>().HideSparkAndTrace(*this);
}

Routine CarMove::IECarSlip() {
  isSliping = true;
  // Only carTrans spins, so the car object keeps its heading and clearing the local rotation is
  // enough to end the slip. This needs a propCon, which traffic lacks.
  co_await Spin(propCon->carTrans, kSlipPerFrame, kSlipSeconds);
  propCon->carTrans->SetLocalRotation(kNoRotation);
  isRunning = true;
  isSliping = false;
}

void CarMove::CarLighting(float time) {
  if (!Object().ActiveInHierarchy()) return;
  Service<RaceEffects>().PlayParticle(*this, CarParticleType::Lighting, true, kLightingEffectSeconds);
  CarVertigo(time);
}

void CarMove::CarVertigo(float time) {
  if (isPlayer) PlayRaceSound(SoundName::Stun);
  // The effect's length is fixed, while `time` sets only how long the car stands still.
  Service<RaceEffects>().PlayParticle(*this, CarParticleType::Vertigo, true, kVertigoEffectSeconds);
  Halt(IECarVertigo(time), "IECarVertigo");
}

Routine CarMove::IECarVertigo(float vertigoTime) {
  // Set during any stun, also the one after a flip, and not just by CarLighting.
  isLighting = true;
  co_await WaitSeconds(vertigoTime);
  isRunning = true;
  isLighting = false;
}

}  // namespace Marbeck::ScriptsGameScene

/*
 * Runs the timed effects on a car: boosts, magnet, shield, mushroom and mecha form. Each Start
 * method stores the seconds left and, unless the effect is running or another one blocks it,
 * starts routines that switch things on, count the stored time down and switch them off again. The
 * flags are shared with the hit code and decide which effects exclude each other: mecha form ends
 * a mushroom, and a speed-up ends a speed-add. A routine stopped early skips its own ending, so
 * whoever stops it has to undo its state.
 */
#include <array>

#include "data/tables/model_data.h"
#include "data/tools/id_tool.h"
#include "platform/core/tween.h"
#include "race/cars/car_move.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_data.h"
#include "race/flow/race_time.h"
#include "race/items/create_prop_manager.h"
#include "race/presenters/race_audio.h"
#include "race/presenters/race_camera.h"
#include "race/presenters/race_hud.h"
#include "race/presenters/race_models.h"
#include "race/props/prop_control.h"

namespace Marbeck::ScriptsGameScene {
namespace {

constexpr float kGrownScale = 1.8f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kFlashSeconds = 2;
constexpr float kUnfoldSeconds = 0.8f;
constexpr float kAttackEffectSeconds = 3;

/// A mecha's last move before it turns back into a car.
struct ClosingAttack {
  // Empty when the mecha attacks without a particle effect.
  std::optional<CarParticleType> effect;
  float seconds;
};

// Indexed by HeroIndex without a bounds check. A hero type with no row here would get no effect
// and a wait of 0 seconds.
constexpr std::array<ClosingAttack, IDTool::kHeroTypeCount> kClosingAttackByHero{{
    {CarParticleType::Attack, 1.8f},
    {std::nullopt, 1.0f},
    {CarParticleType::AttackRilo, 1.8f},
    {CarParticleType::Attack, 1.8f},
    {CarParticleType::Attack, 1.0f},
}};

}  // namespace

void PropControl::StartSpeedUp(float seconds) {
  speedUpTime_ = seconds;
  if (isSpeedUp) return;
  // Both boosts run Boost, so a speed-add left running would switch off the camera, particles and
  // motion when its own time ran out.
  isSpeedAdd = false;
  StopRoutine("IEStartSpeedAdd");
  StartRoutine(IEStartSpeedUp());
  GameData& data = *GameData::Instance();
  for (CarMove* car : CarManager::Instance()->GetOtherCars(*carMove)) car->CarLighting(data.SpeedUpLightingVertigoTime);
  if (isPlayer) data.speeedUpCount += 1;
}

Routine PropControl::IEStartSpeedUp() {
  SetPropLock(true);
  co_await Boost(isSpeedUp, speedUpTime_);
  SetPropLock(false);
}

void PropControl::StartSpeedAdd(float seconds) {
  speedAddTime_ = seconds;
  // The speed-add gives way to the speed-up and the mecha form; it isn't queued for later.
  if (isSpeedAdd || isSpeedUp || isShapeShift) return;
  StartRoutine(IEStartSpeedAdd(), "IEStartSpeedAdd");
  if (isPlayer) GameData::Instance()->speeedUpCount += 1;
}

// Hands back Boost's own routine, so stopping this name stops the boost itself.
Routine PropControl::IEStartSpeedAdd() {
  return Boost(isSpeedAdd, speedAddTime_);
}

// `secondsLeft` refers to the member that the Start methods write, so renewing it resets the
// countdown in progress. The flag changes before each SetMaxSpeed call, so that IsBoosted already
// gives the new answer.
Routine PropControl::Boost(bool& isBoosting, float& secondsLeft) {
  isBoosting = true;
  PlayOwnSound(SoundName::SpeedUp);
  if (isPlayer) Service<RaceCamera>().SetSpeedUp(true);
  PlayParticle(CarParticleType::SpeedUp);
  Service<RaceHeroes>().Play(*carMove, HeroMotion::SpeedUp);
  carMove->speed = carMove->SetMaxSpeed();

  co_await CountDownWhileRacing(secondsLeft);

  isBoosting = false;
  carMove->SetMaxSpeed();
  if (isPlayer) Service<RaceCamera>().SetSpeedUp(false);
  StopParticle(CarParticleType::SpeedUp);
  Service<RaceHeroes>().Play(*carMove, HeroMotion::SpeedUpBack);
}

void PropControl::StartMagnet(float seconds) {
  magnetTime_ = seconds;
  if (!isMagnet && magnetCheckGO_) StartRoutine(IEStartMagnet());
}

Routine PropControl::IEStartMagnet() {
  isMagnet = true;
  magnetCheckGO_->SetActive(true);
  PlayParticle(CarParticleType::Magnet);
  co_await CountDownWhileRacing(magnetTime_);
  magnetCheckGO_->SetActive(false);
  StopParticle(CarParticleType::Magnet);
  isMagnet = false;
}

void PropControl::StartShield(float seconds) {
  shieldTime_ = seconds;
  if (!isShield) StartRoutine(IEStartShield(), "IEStartShield");
}

Routine PropControl::IEStartShield() {
  isShield = true;
  PlayParticle(CarParticleType::Shield);
  PlayOwnSound(SoundName::Shield);
  co_await CountDownWhileRacing(shieldTime_);
  DropShield();
}

void PropControl::StopShield() {
  // Stopped first, or the countdown would later drop the shield a second time, perhaps a new one.
  StopRoutine("IEStartShield");
  DropShield();
  Service<RaceHud>().CancelShieldCooldown();
}

void PropControl::DropShield() {
  isShield = false;
  StopParticle(CarParticleType::Shield);
  PlayOwnSound(SoundName::ShieldBroken);
}

void PropControl::StartMushroom(float seconds) {
  mushroomTime_ = seconds;
  if (isMushroom || isShapeShift) return;
  StartRoutine(IEStartMushroom(), "IEStartMushroom");
  GrowMushroomZone(seconds);
  PlayOwnSound(SoundName::Mushroom);
  if (isPlayer) Service<RaceCamera>().SetChangeBig(true);
}

Routine PropControl::IEStartMushroom() {
  // The previous mushroom's 0.3-second shrink may still be running and would work against the new
  // growth.
  ResetScale();
  isMushroom = true;
  Tweens::Scale(Object(), kGrownScale, kGrowSeconds);
  PlayParticle(CarParticleType::Mushroom, kFlashSeconds);
  carMove->speed = carMove->origMaxSpeed;
  carMove->SetMaxSpeed();

  co_await CountDownWhileRacing(mushroomTime_);

  isMushroom = false;
  if (isPlayer) Service<RaceCamera>().SetChangeBig(false);
  carMove->SetMaxSpeed();
  Tweens::Scale(Object(), 1.0f, kGrowSeconds);
}

void PropControl::ResetScale() {
  // The tweens are killed before the scale is set, or their next step would overwrite it.
  Tweens::Kill(Object());
  Object().SetLocalScale(kOne);
}

void PropControl::StartShapeShift(float seconds) {
  shapeShftTime_ = seconds;
  if (isShapeShift) return;
  // The stopped routine no longer shrinks the car or clears its flag, so both are done here, at
  // once and without a tween.
  StopRoutine("IEStartMushroom");
  ResetScale();
  isMushroom = false;
  TakeOffWornWeapons();

  shapeShiftTrans->SetActive(true);
  carTrans->SetActive(false);
  Service<RaceHeroes>().Play(*carMove, HeroMotion::MechaOpen);
  isShapeShift = true;
  carMove->speed = carMove->origMaxSpeed;
  carMove->SetMaxSpeed();
  // With 5 seconds and hero index 0, in an uninterrupted race, the particles start at 0.8, the
  // closing attack at 5 and the return to a car at 6.8.
  StartRoutine(IEWaitForPlayParticle());
  StartRoutine(IEWaitForChangeToCar());

  if (!isPlayer) return;
  Service<RaceAudio>().PlaySoundByName(ModelData::Instance().GetChangeSound(carMove->carId));
  SetPropLock(true);
  Service<RaceAudio>().SetDrifting(false);
  CreatePropManager::Instance()->InsertGruop();
}

Routine PropControl::IEWaitForPlayParticle() {
  co_await WaitSeconds(kUnfoldSeconds);
  PlayParticle(CarParticleType::ShapeSpeedUp);
  ShowTransformation(true);
}

Routine PropControl::IEWaitForChangeToCar() {
  co_await CountDownWhileRacing(shapeShftTime_);
  ChangeToCar();
}

void PropControl::ChangeToCar() {
  const ClosingAttack& attack = kClosingAttackByHero[carMove->HeroIndex()];
  if (attack.effect) PlayParticle(*attack.effect, kAttackEffectSeconds);
  Service<RaceHeroes>().Play(*carMove, HeroMotion::MechaAttack);

  StartRoutine(IEChangeToCar(attack.seconds));
}

Routine PropControl::IEChangeToCar(float attackSeconds) {
  // isShapeShift stays true through the closing attack, so hits still bounce off until the car is
  // back.
  co_await WaitSeconds(attackSeconds);

  StopParticle(CarParticleType::ShapeSpeedUp);
  ShowTransformation(false);
  SetPropLock(false);
  isShapeShift = false;
  shapeShiftTrans->SetActive(false);
  carTrans->SetActive(true);
  Service<RaceHeroes>().Play(*carMove, HeroMotion::Setting);
  carMove->SetMaxSpeed();
}

// The burst shows on any car, but the sound and the camera react to the player's alone.
void PropControl::ShowTransformation(bool isBig) {
  PlayParticle(CarParticleType::AttackExplode, kFlashSeconds);
  if (!isPlayer) return;
  PlayRaceSound(SoundName::ShapeShift);
  Service<RaceCamera>().SetChangeBig(isBig);
  Service<RaceCamera>().Jolt();
}

void PropControl::SetPropLock(bool isLocked) const {
  if (isPlayer) Service<RaceHud>().SetPropLock(isLocked);
}

}  // namespace Marbeck::ScriptsGameScene

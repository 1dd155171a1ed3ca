/*
 * Decides whether a hit reaches the car and applies the outcome. The method for a disabling hit
 * asks TakesDisablingHit, passes the crash or stun to CarMove, and ends in Recover, which reports
 * the hit and starts the grace period. The fire ball and the cuttlefish ask TakesHit and stop at
 * FeelHit, so they land during the grace and start none. The check has to come first and run once
 * per hit, because it can use up the shield.
 */
#include "platform/core/log.h"
#include "platform/core/tween.h"
#include "race/cars/car_move.h"
#include "race/flow/game_data.h"
#include "race/flow/race_time.h"
#include "race/presenters/race_audio.h"
#include "race/presenters/race_hud.h"
#include "race/presenters/race_models.h"
#include "race/props/prop_control.h"

namespace Marbeck::ScriptsGameScene {
namespace {

constexpr float kSlowedShare = 0.5f;
constexpr float kDazedSeconds = 0.8f;
constexpr float kInvincibleSeconds = 2.6f;
constexpr float kBlinkSeconds = 0.3f;
constexpr int kBlinkLoops = 6;

}  // namespace

void PropControl::MissileHit(float stunAfterFlip) {
  if (!TakesDisablingHit()) return;
  carMove->CarExplode(stunAfterFlip);
  Recover(SoundName::Bomb, PropType::Missile);
}

void PropControl::FlyBombHit() {
  if (!TakesDisablingHit()) return;
  carMove->CarExplode();
  Recover(std::nullopt, PropType::FlyBmob);
}

void PropControl::FireBallHit() {
  if (!TakesHit()) return;
  carMove->speed *= kSlowedShare;
  FeelHit(std::nullopt, PropType::FireBall);
}

void PropControl::MushroomHit() {
  if (!TakesDisablingHit()) return;
  carMove->CarVertigo(GameData::Instance()->MushroomVertigoTime);
  Recover(std::nullopt, PropType::Mushroom);
}

void PropControl::GlovesHit() {
  if (!TakesDisablingHit()) return;
  carMove->CarVertigo(GameData::Instance()->GlovesVertigoTime);
  Recover(SoundName::Bang, PropType::Gloves);
}

void PropControl::SlipHit() {
  if (!TakesDisablingHit()) return;
  carMove->CarSlip();
  Recover(SoundName::BananaSlip, PropType::BananaPeel);
}

void PropControl::LightingHit() {
  if (!TakesDisablingHit()) return;
  carMove->CarLighting(GameData::Instance()->LightingVertigoTime);
  Recover(SoundName::Lighting, PropType::Lighting);
}

void PropControl::TurtleShellHit() {
  if (!TakesDisablingHit()) return;
  carMove->CarExplode();
  // No toast is passed, but the hit still counts for the player.
  Recover(SoundName::ShellHit, std::nullopt);
}

void PropControl::MineHit() {
  if (!TakesDisablingHit()) return;
  Log::Info("MineHit");
  carMove->CarExplode();
  Recover(SoundName::Bomb, PropType::Mine);
}

void PropControl::CuttleFishHit() {
  if (!TakesHit()) return;
  Log::Info("CuttleFishHit");
  if (isPlayer) {
    // A second hit restarts the timer, and the ink stays up for the full new time.
    Restart(IECuttleFish(), "IECuttleFish");
  } else {
    carMove->speed *= kSlowedShare;
  }
  FeelHit(SoundName::CuttleFish, PropType::CuttleFish);
}

bool PropControl::TakesHit() {
  // Tested before the shield, so a hit during a speed-up or in mecha form doesn't break it.
  if (isSpeedUp || isShapeShift) return false;
  if (!isShield) return true;
  StopShield();
  return false;
}

void PropControl::FeelHit(std::optional<SoundName> sound, std::optional<PropType> toast) {
  if (!isPlayer) return;
  if (sound) PlayRaceSound(*sound);
  GameData::Instance()->beHitCount += 1;
  if (toast) Service<RaceHud>().ShowBeHit(*toast);
}

void PropControl::Recover(std::optional<SoundName> sound, std::optional<PropType> toast) {
  FeelHit(sound, toast);
  StartInvincible();
}

Routine PropControl::IECuttleFish() {
  Service<RaceHud>().SetInk(true);
  co_await WaitRaceSeconds(GameData::Instance()->CuttleFishTime);
  Service<RaceHud>().SetInk(false);
}

void PropControl::StartInvincible() {
  if (Object().ActiveInHierarchy()) Restart(IEInvincible(), "IEInvincible");
}

Routine PropControl::IEInvincible() {
  // The flag covers both waits, 0.8 + 2.6 = 3.4 seconds. The blink takes 6 * 0.3 = 1.8 of them,
  // and its even number of yoyo loops brings the opacity back to 1.
  isInvincible = true;
  co_await WaitSeconds(kDazedSeconds);
  // Two blinks at once would both write the opacity.
  if (blink_) blink_->Kill();
  blink_ = Tweens::To<float>(
               *this, [] { return 1.0f; }, [this](float alpha) { ChangeColorAnim(alpha); }, 0, kBlinkSeconds)
               .SetLoops(kBlinkLoops, LoopType::Yoyo);
  co_await WaitRaceSeconds(kInvincibleSeconds);
  isInvincible = false;
}

void PropControl::ChangeColorAnim(float alpha) {
  Service<RaceHeroes>().SetOpacity(*carMove, alpha);
}

}  // namespace Marbeck::ScriptsGameScene

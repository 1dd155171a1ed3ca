#pragma once

#include <optional>
#include <string_view>

#include "data/namespaces.h"
#include "platform/core/component.h"
#include "race/presenters/race_effects.h"
#include "race/props/prop_type.h"
#include "ui/audio/audio_names.h"

namespace Marbeck::Platform {
class BoxCollider;
class ObjectPool;
class Tween;
}  // namespace Marbeck::Platform

namespace Marbeck::ScriptsGameScene {

class WornWeapon;

/// A racing car's props: the one it holds, those in effect, the weapons it launches and the hits it takes.
class PropControl : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init();

  /// Replaces the held prop. An opponent uses it shortly after.
  void GetProp(int id);
  void UseCurProp();
  /// Applies a prop without holding it.
  void UsePropByType(PropType prop);
  void UsePropByType(int id) { UsePropByType(static_cast<PropType>(id)); }

  // prop_effects.cpp. Starting an effect that is running only renews its time.
  void StartSpeedUp(float seconds);
  void StartSpeedAdd(float seconds);
  void StartMagnet(float seconds);
  void StartShield(float seconds);
  void StopShield();
  void StartMushroom(float seconds);
  void StartShapeShift(float seconds);
  /// Whether an effect raises the speed cap.
  bool IsBoosted() const { return isSpeedUp || isSpeedAdd || isShapeShift || isMushroom; }

  // prop_launches.cpp
  void StartFireBall(float seconds);
  void StartGloves();
  void StartMissile(int count);
  void StartFlyBomb(int bombCount);
  void StartGreenTurtleShell();
  void StartRedTurtleShell();
  void StartBananaPeel();
  void StartMine();
  void StartLighting();
  void StartCuttleFish();

  // prop_hits.cpp
  void MissileHit() { MissileHit(0); }
  /// The car flips over, and then stays stunned for `stunAfterFlip` seconds.
  void MissileHit(float stunAfterFlip);
  void FlyBombHit();
  void FireBallHit();
  void MushroomHit();
  void GlovesHit();
  void SlipHit();
  void LightingHit();
  void TurtleShellHit();
  void MineHit();
  void CuttleFishHit();
  /// Shrugs off most hits for a few seconds.
  void StartInvincible();

  /// The car is out of the race: what it wears goes back to the pool instead of going inactive with it.
  void LeaveRace();

  // Only the player hears and is told of what their own car does.
  void PlayOwnSound(SoundName sound) const;
  void ReportHit(PropType prop) const;

  bool isPlayer = false;
  Handle<CarMove> carMove;
  /// The mounts of the hero and of the mecha.
  Handle<SceneObject> carTrans;
  Handle<SceneObject> shapeShiftTrans;

  /// A prop id, or 0.
  int curHavePropId = 0;
  bool isSpeedUp = false;
  bool isSpeedAdd = false;
  bool isMagnet = false;
  bool isShield = false;
  bool isFireBall = false;
  bool isGlove = false;
  bool isMushroom = false;
  bool isShapeShift = false;
  bool isInvincible = false;

 private:
  void OnTouch(BoxCollider& collider);
  Routine IEAutoUseProp();
  void Apply(PropType prop);
  void Restart(Routine routine, std::string_view name);
  void PlayParticle(CarParticleType type, std::optional<float> seconds = {});
  void StopParticle(CarParticleType type);

  Routine IEStartSpeedUp();
  Routine IEStartSpeedAdd();
  Routine Boost(bool& isBoosting, float& secondsLeft);
  Routine IEStartMagnet();
  Routine IEStartShield();
  void DropShield();
  Routine IEStartMushroom();
  void ResetScale();
  Routine IEWaitForPlayParticle();
  Routine IEWaitForChangeToCar();
  void ChangeToCar();
  Routine IEChangeToCar(float attackSeconds);
  void ShowTransformation(bool isBig);
  void SetPropLock(bool isLocked) const;

  /// An initialised weapon out of the pool, at the car; null when the pool gives none.
  template <class Weapon>
  Weapon* Spawn(std::string_view templateName);
  void GrowMushroomZone(float seconds);
  void Wear(Handle<WornWeapon>& worn, bool isWorn, std::string_view templateName, float seconds);
  void TakeOffWornWeapons();
  void LaunchShell(std::string_view templateName, float offset);
  Routine IEStartMissile(int count);
  Routine IEStartFlyBomb(int bombCount);
  Routine IEStartLighting();

  /// Whether a hit gets through; a shield that stops it breaks. The grace after a hit stops only disabling ones.
  bool TakesHit();
  bool TakesDisablingHit() { return !isInvincible && TakesHit(); }
  void FeelHit(std::optional<SoundName> sound, std::optional<PropType> toast);
  void Recover(std::optional<SoundName> sound, std::optional<PropType> toast);
  Routine IECuttleFish();
  Routine IEInvincible();
  void ChangeColorAnim(float alpha);

  Handle<ObjectPool> itemPool_;
  Handle<SceneObject> magnetCheckGO_;
  Handle<WornWeapon> fireBalls_;
  Handle<WornWeapon> gloves_;
  Handle<Tween> blink_;

  // Seconds left.
  float speedUpTime_ = 0;
  float speedAddTime_ = 0;
  float magnetTime_ = 0;
  float shieldTime_ = 0;
  float mushroomTime_ = 0;
  float shapeShftTime_ = 0;
};

}  // namespace Marbeck::ScriptsGameScene

/*
 * Launches a car's weapons, taking the objects from the pool through Spawn and then placing or
 * launching them. Worn weapons and the mushroom zone are attached to the car, missiles and shells
 * start ahead of it, and the lightning and cuttlefish call the victims' hit methods directly.
 * Volleys run as routines, which read the car's position again for each shot because it can move
 * during the waits. Where the pool gives nothing, that weapon is skipped and the rest goes on.
 */
#include "platform/core/object_pool.h"
#include "platform/core/random.h"
#include "race/cars/car_move.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_data.h"
#include "race/flow/race_time.h"
#include "race/items/create_prop_manager.h"
#include "race/presenters/race_audio.h"
#include "race/presenters/race_camera.h"
#include "race/props/prop_control.h"
#include "race/road/road_path_manager.h"
#include "race/weapons/bombs.h"
#include "race/weapons/hazards.h"
#include "race/weapons/projectiles.h"
#include "race/weapons/worn_weapons.h"

namespace Marbeck::ScriptsGameScene {
namespace {

constexpr float kMuzzleMetres = 5;
constexpr float kSecondsBetweenShots = 0.5f;
constexpr float kShellSpeedFactor = 2.6f;
constexpr float kShellSpacing = 6;

constexpr int kVolleys = 10;
constexpr float kBombBayMetres = 6;
constexpr float kBombRange = 100;
constexpr float kBombSpacing = 30;
constexpr float kBombScatter = 10;

constexpr float kLightingRiseSeconds = 0.5f;
constexpr float kLightingFlashSeconds = 0.5f;

void Attach(SceneObject& weapon, SceneObject& car, Vec3 position) {
  // The parent comes first, since the local values after it are relative to the parent.
  weapon.SetParent(&car);
  weapon.SetLocalPosition(position);
  weapon.SetLocalRotation(kNoRotation);
  weapon.SetLocalScale(kOne);
}

Routine WaitForNextShot() {
  co_await WaitWhilePaused();
  co_await WaitSeconds(kSecondsBetweenShots);
}

}  // namespace

// Null also when the pooled object has no such component. Init runs before the caller gets the
// weapon, so it precedes any Launch or Show.
template <class Weapon>
Weapon* PropControl::Spawn(std::string_view templateName) {
  SceneObject* object = itemPool_->Spawn(templateName, Object().Position());
  Weapon* weapon = object ? object->Get<Weapon>() : nullptr;
  if (weapon) weapon->Init(*this);
  return weapon;
}

void PropControl::GrowMushroomZone(float seconds) {
  auto* zone = Spawn<MushroomBehaviour>("MushroomBehaviour");
  if (!zone) return;
  Attach(zone->Object(), Object(), kZero);
  zone->Launch(seconds);
}

void PropControl::StartFireBall(float seconds) {
  Wear(fireBalls_, isFireBall, "FireBallBehaviour", seconds);
  PlayOwnSound(SoundName::FireBall);
}

void PropControl::StartGloves() {
  Wear(gloves_, isGlove, "GlovesBehaviour", GameData::Instance()->GloveTime);
}

// A weapon already worn is only shown again for the new time. When `isWorn` is true, `worn` must
// therefore still refer to that weapon, as Show is called without a check.
void PropControl::Wear(Handle<WornWeapon>& worn, bool isWorn, std::string_view templateName, float seconds) {
  if (!isWorn) {
    worn = Spawn<WornWeapon>(templateName);
    if (!worn) return;
    worn->Object().SetName(std::string(templateName));
    Attach(worn->Object(), Object(), CarManager::carBackOffset);
  }
  worn->Show(seconds);
}

// The flags guard the handles, which are empty until a weapon is first worn.
void PropControl::TakeOffWornWeapons() {
  if (isGlove) gloves_->Hide();
  if (isFireBall) fireBalls_->Hide();
}

void PropControl::LeaveRace() {
  // The mushroom zone as well, which only its own timer would take back.
  for (WornWeapon* worn : Object().AllInChildren<WornWeapon>(Search::ActiveOnly)) worn->Hide();
}

void PropControl::StartMissile(int count) {
  StartRoutine(IEStartMissile(count));
}

Routine PropControl::IEStartMissile(int count) {
  const std::vector<CarMove*> ahead = CarManager::Instance()->GetPreCarList(*carMove, count);
  std::vector<Handle<CarMove>> targets(ahead.begin(), ahead.end());
  // Padded with empty targets when fewer cars are ahead: the leader with a count of 1 still fires
  // one missile, with a null target.
  targets.resize(count);
  for (CarMove* target : targets) {
    if (auto* missile = Spawn<MissileBehaviour>("MissileBehaviour")) {
      missile->Launch(carMove->moveLen + kMuzzleMetres, carMove->xOffset, target, carMove->xOffset);
    }
    PlayOwnSound(SoundName::Shooting);
    co_await WaitForNextShot();
  }
}

void PropControl::StartFlyBomb(int bombCount) {
  StartRoutine(IEStartFlyBomb(bombCount));
  CreatePropManager::Instance()->InsertGruop();
}

Routine PropControl::IEStartFlyBomb(int bombCount) {
  for (int volley = 0; volley < kVolleys; ++volley) {
    for (int row = 1; row < bombCount; ++row) {
      // The bomb starts 6 above and 6 behind the car. Row 1 aims 100 + 30 = 130 beyond moveLen,
      // with up to 10 of sideways scatter.
      const Vec3 from = Object().Position() + (Object().Up() - Object().Forward()) * kBombBayMetres;
      const float distance = carMove->moveLen + kBombRange + kBombSpacing * static_cast<float>(row);
      const Vec3 to = RoadPathManager::Instance()->GetPointByLen(distance, Random::Range(-kBombScatter, kBombScatter));
      if (auto* bomb = Spawn<FlyBmobBehaviour>("FlyBombBehaviour")) bomb->Launch(from, to);
      PlayRaceSound(SoundName::Shooting);
    }
    co_await WaitForNextShot();
  }
}

void PropControl::StartGreenTurtleShell() {
  LaunchShell("GreenTurtleShellBehaviour", carMove->xOffset);
  PlayOwnSound(SoundName::ShellShoot);
}

void PropControl::StartRedTurtleShell() {
  // Near an edge the car fires the outer shell instead of the middle one, so that all three stay on the road.
  float middle = carMove->xOffset;
  // At maxXOffset - 2 the middle moves in by 6, to maxXOffset - 8, and the shells go out at 14, 8
  // and 2 short of maxXOffset. The last is the car's own offset.
  if (std::abs(middle) > CarMove::maxXOffset - kShellSpacing) middle -= std::copysign(kShellSpacing, middle);
  for (const float side : {-kShellSpacing, 0.0f, kShellSpacing}) LaunchShell("RedTurtleShellBehaviour", middle + side);
  PlayOwnSound(SoundName::ShellShoot);
}

void PropControl::LaunchShell(std::string_view templateName, float offset) {
  auto* shell = Spawn<TurtleShellBehaviour>(templateName);
  // Based on maxSpeed, not the current speed, so a car that has just been slowed fires shells no
  // slower for it.
  if (shell) shell->Launch(carMove->moveLen + kMuzzleMetres, offset, carMove->maxSpeed * kShellSpeedFactor);
}

void PropControl::StartBananaPeel() {
  // Init, run by Spawn, is the only step the peel gets here, so a null result needs no check.
  Spawn<BananaBehaviour>("BananaPeelBehaviour");
}

void PropControl::StartMine() {
  if (auto* mine = Spawn<MineBehaviour>("MineBehaviour")) mine->Launch(carMove->xOffset);
}

void PropControl::StartLighting() {
  if (auto* column = Spawn<LightingBehaviour>("LightingBehaviour")) {
    Attach(column->Object(), Object(), CarManager::carBackOffset);
    column->Show();
  }
  StartRoutine(IEStartLighting());
}

Routine PropControl::IEStartLighting() {
  co_await WaitSeconds(kLightingRiseSeconds);
  Service<RaceCamera>().SetLightingEffect(true);
  // A delayed call, so that the flash ends even if this car is eliminated meanwhile.
  CallAfter(kLightingFlashSeconds, [] { Service<RaceCamera>().SetLightingEffect(false); });
  co_await WaitSeconds(kLightingFlashSeconds);
  // The hits land 0.5 + 0.5 = 1 second after use. The list of cars is taken only now, and each
  // car's own shield or grace can still stop the hit.
  for (CarMove* car : CarManager::Instance()->GetOtherCars(*carMove)) car->propCon->LightingHit();
  ReportHit(PropType::Lighting);
}

void PropControl::StartCuttleFish() {
  CarMove* victim = CarManager::Instance()->GetNearestCar(*carMove);
  // With no other car to hit, a held prop is still spent.
  if (!victim) return;
  victim->propCon->CuttleFishHit();
  ReportHit(PropType::CuttleFish);
}

}  // namespace Marbeck::ScriptsGameScene

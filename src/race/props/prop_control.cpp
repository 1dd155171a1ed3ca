/*
 * Carries a prop from pickup to effect for one car. OnTouch hands this component to the touched
 * item, GetProp stores an id, and UseCurProp later spends it through UsePropByType and Apply,
 * which pick the matching Start method. Opponents reach UseCurProp through a timed routine, while
 * for the player GetProp just updates the icon. Init has to run first, because the later steps use
 * the carMove and the pool it looks up.
 */
#include "race/props/prop_control.h"

#include "data/tables/prop_data.h"
#include "platform/core/fields.h"
#include "platform/core/object_pool.h"
#include "platform/core/random.h"
#include "platform/physics/box_collider.h"
#include "race/cars/car_move.h"
#include "race/flow/game_data.h"
#include "race/flow/race_time.h"
#include "race/items/item_base.h"
#include "race/presenters/race_audio.h"
#include "race/presenters/race_bookkeeping.h"
#include "race/presenters/race_hud.h"

namespace Marbeck::ScriptsGameScene {
namespace {

constexpr float kMinAutoUseDelay = 0.5f;
constexpr float kMaxAutoUseDelay = 2.5f;
constexpr int kFlyBombCount = 3;

}  // namespace

void PropControl::Describe(Fields& fields) {
  fields("isPlayer", isPlayer);
  fields.Required("carTrans", carTrans);
  fields.Required("shapeShiftTrans", shapeShiftTrans);
}

// The car needs a BoxCollider, since the result is used unchecked. MagnetCheck may be absent, and
// StartMagnet then starts no routine.
void PropControl::Init() {
  itemPool_ = ObjectPool::Find("ItemPool");
  carMove = Get<CarMove>();
  magnetCheckGO_ = Object().Find("MagnetCheck");
  Get<BoxCollider>()->entered.Connect(this, &PropControl::OnTouch);
}

void PropControl::OnTouch(BoxCollider& collider) {
  if (ItemBase* item = ItemBase::Of(collider)) item->GetItem(this);
}

// The opponent's timer is restarted by name, so a second pickup during the wait replaces the id
// and the delay instead of leaving two uses pending.
void PropControl::GetProp(int id) {
  curHavePropId = id;
  if (isPlayer) return Service<RaceHud>().SetPropIcon(PropConfigData::Instance().GetIconName(id));
  Restart(IEAutoUseProp(), "IEAutoUseProp");
}

Routine PropControl::IEAutoUseProp() {
  co_await WaitWhilePaused();
  // A prop picked up in mecha form is held until the car is back; the random delay starts only
  // then.
  co_await WaitUntil([this] { return !isShapeShift; });
  co_await WaitSeconds(Random::Range(kMinAutoUseDelay, kMaxAutoUseDelay));
  UseCurProp();
}

void PropControl::UseCurProp() {
  if (curHavePropId == 0) return;
  Service<RaceHud>().ShowUse(carMove->carId, curHavePropId);
  UsePropByType(curHavePropId);
  curHavePropId = 0;
}

// Props applied without being held count as used too, but only for the player.
void PropControl::UsePropByType(PropType prop) {
  Apply(prop);
  if (!isPlayer) return;
  Service<RaceActivities>().PropUsed();
  GameData::Instance()->itemUseCount += 1;
}

// A value with no case has no effect, so a held id outside 11 to 25 is simply spent.
void PropControl::Apply(PropType prop) {
  const GameData& data = *GameData::Instance();
  // clang-format off
  switch (prop) {
    case PropType::SpeedUp: return StartSpeedUp(data.SpeedUpTime);
    case PropType::FlyBmob: return StartFlyBomb(kFlyBombCount);
    case PropType::Shield: return StartShield(data.ShieldTime);
    case PropType::ShapeShift: return StartShapeShift(data.ShapeTime);
    case PropType::Missile: return StartMissile(1);
    case PropType::BananaPeel: return StartBananaPeel();
    case PropType::Mushroom: return StartMushroom(data.MushroomTime);
    case PropType::FireBall: return StartFireBall(data.FireBallTime);
    case PropType::Mine: return StartMine();
    case PropType::Gloves: return StartGloves();
    case PropType::CuttleFish: return StartCuttleFish();
    case PropType::GreenTurtleShell: return StartGreenTurtleShell();
    case PropType::RedTurtleShell: return StartRedTurtleShell();
    case PropType::Lighting: return StartLighting();
    case PropType::SpeedAdd: return StartSpeedAdd(data.SpeedAddTime);
  }
  // clang-format on
}

void PropControl::PlayOwnSound(SoundName sound) const {
  if (isPlayer) PlayRaceSound(sound);
}

void PropControl::ReportHit(PropType prop) const {
  if (isPlayer) Service<RaceHud>().ShowHit(prop);
}

void PropControl::Restart(Routine routine, std::string_view name) {
  StopRoutine(name);
  StartRoutine(std::move(routine), std::string(name));
}

// Without `seconds` the effect is passed on as untimed with a length of 0, and the caller ends it
// with StopParticle.
void PropControl::PlayParticle(CarParticleType type, std::optional<float> seconds) {
  Service<RaceEffects>().PlayParticle(*carMove, type, seconds.has_value(), seconds.value_or(0));
}

void PropControl::StopParticle(CarParticleType type) {
  Service<RaceEffects>().StopParticle(*carMove, type);
}

}  // namespace Marbeck::ScriptsGameScene

/*
 * Gives each pickup its answer to a touch: coins, an egg, a prop or a burst of speed. A null
 * `propCon`, which marks the end of a magnet's pull, is ignored by all but the egg. Coins, eggs
 * and plain boxes hide themselves when taken, a mystery box hides just its children until it
 * refills, and a speed pad stays.
 */
#include "race/items/pickups.h"

#include "platform/core/fields.h"
#include "platform/core/random.h"
#include "race/cars/car_move.h"
#include "race/flow/game_data.h"
#include "race/flow/race_time.h"
#include "race/presenters/race_audio.h"
#include "race/presenters/race_bookkeeping.h"
#include "race/presenters/race_hud.h"
#include "race/props/prop_control.h"
#include "race/props/prop_draw.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck::ScriptsGameScene {
namespace {

constexpr float kSparkleLead = 3.5f;
constexpr float kBoxEffectSeconds = 2;
constexpr float kRefillSeconds = 3;
constexpr float kPadSeconds = 1;

}  // namespace

void CoinProp::Describe(Fields& fields) {
  PropsBase::Describe(fields);
  fields("coinType", coinType);
}

void CoinProp::GetItem(PropControl* propCon) {
  if (!propCon) return;
  Hide();
  SceneObject& car = propCon->Object();
  Service<RaceEffects>().PlayEffect(SceneEffect::CoinSparkle, car.Position() + car.Forward() * kSparkleLead, &car);
  if (!propCon->isPlayer) return;
  AddValueByID();
  Service<RaceFeedback>().DropCoin(Object().Position(), 1);
  PlayRaceSound(coinType == CoinType::Big ? SoundName::GetCoin : SoundName::Get);
}

void ColorEggProp::Init() {
  PropsBase::Init();
  if (IsEdition(PayVersionItemType::ShenHe)) return Hide();
  const std::optional<float> probability = Service<RaceActivities>().ColorEggProbability();
  // With a probability of 0.3, a draw of 0.5 hides the egg and one of 0.2 leaves it.
  if (!probability || Random::Value() > *probability) Hide();
}

void ColorEggProp::GetItem(PropControl* /*propCon*/) {
  Hide();
  GameData::Instance()->curEggCount += 1;
  PlayRaceSound(SoundName::GetCoin);
  Service<RaceFeedback>().ShowGetColorEgg();
}

void CommonProp::GetItem(PropControl* propCon) {
  if (!propCon) return;
  Hide();
  propCon->GetProp(id);
}

void RandomProp::Init() {
  PropsBase::Init();
  // A box may return to the pool during its 3 second refill. Ending that routine keeps an old
  // refill from showing the children of a box that has since been taken again.
  StopRoutine("IEReset");
  ShowChildren(true);
}

void RandomProp::GetItem(PropControl* propCon) {
  if (!propCon) return;
  // The box's own object stays active while the refill routine runs on it.
  ShowChildren(false);
  // A prop set by the item group is given again after each refill, until `Reset` clears it; with 0
  // each taking draws anew.
  id = propId != 0 ? propId : GetRandomPropId(propCon->isPlayer);
  propCon->GetProp(id);
  Service<RaceEffects>().PlayParticle(*propCon->carMove, CarParticleType::RandomProp, true, kBoxEffectSeconds);
  propCon->PlayOwnSound(SoundName::GetScore);
  StartRoutine(IEReset(), "IEReset");
}

Routine RandomProp::IEReset() {
  co_await WaitRaceSeconds(kRefillSeconds);
  ShowChildren(true);
}

void RandomProp::ShowChildren(bool isShown) {
  for (SceneObject* child : Object().Children()) child->SetActive(isShown);
}

void SpeedUpProp::GetItem(PropControl* propCon) {
  if (propCon) propCon->StartSpeedAdd(kPadSeconds);
}

}  // namespace Marbeck::ScriptsGameScene

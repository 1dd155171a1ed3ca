/*
 * Links colliders to track items, looks up coin values and runs the magnet's pull. The pull moves
 * a pickup frame by frame towards a point by its target, then calls the pickup's own `GetItem`
 * with null, so each type decides how to answer.
 */
#include "race/items/item_base.h"

#include "data/tables/prop_data.h"
#include "platform/core/fields.h"
#include "platform/core/time.h"
#include "platform/physics/box_collider.h"
#include "race/flow/game_data.h"

namespace Marbeck::ScriptsGameScene {
namespace {

constexpr Vec3 kAbsorbOffset{0, 1.5f, 2};
constexpr float kAbsorbRate = 10;
constexpr float kAbsorbedDistance = 0.8f;
constexpr float kAbsorbSeconds = 0.3f;

}  // namespace

ItemBase* ItemBase::Of(const BoxCollider& collider) {
  const SceneObject* parent = collider.Object().Parent();
  return parent && collider.Object().Tag() == "Item" ? parent->Get<ItemBase>() : nullptr;
}

void ItemBase::Describe(Fields& fields) {
  fields("id", id);
}

int ItemBase::CoinValue() const {
  return id == 0 ? 0 : PropConfigData::Instance().GetAddCoin(id);
}

void PropsBase::AddValueByID() const {
  if (id != 0) GameData::Instance()->CollectCoins(CoinValue());
}

void PropsBase::UseAbsorbAnim(SceneObject& target) {
  // The flag keeps a second magnet contact from starting another pull on the same pickup.
  if (Object().ActiveInHierarchy() && !isUseAbsorbing) StartRoutine(UseAbsorb(target));
}

Routine PropsBase::UseAbsorb(Handle<SceneObject> target) {
  isUseAbsorbing = true;
  for (float seconds = 0; target && seconds < kAbsorbSeconds; seconds += Time::Delta()) {
    const Vec3 goal = target->Position() + kAbsorbOffset;
    // Each step covers a share of the gap that is left: a 0.02 s frame gives 0.2, so a gap of 5
    // shrinks to 4. The goal is worked out anew each frame to follow a moving target.
    Object().SetPosition(Lerp(Object().Position(), goal, Time::Delta() * kAbsorbRate));
    if (glm::distance(Object().Position(), goal) < kAbsorbedDistance) break;
    co_await NextFrame();
  }
  isUseAbsorbing = false;
  GetItem(nullptr);
}

}  // namespace Marbeck::ScriptsGameScene

/*
 * Gives pooled weapons their owner, sorts collider contacts into traffic, owner and rival hooks,
 * and offers the blast search and the return to the pool. Init has to come first, because Owner
 * and Recycle dereference the handles it sets.
 */
#include "race/weapons/behaviour_base.h"

#include "platform/core/object_pool.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "race/cars/car_move.h"
#include "race/items/normal_car_item.h"
#include "race/props/prop_control.h"

namespace Marbeck::ScriptsGameScene {

void BehaviourBase::Init(PropControl& owner) {
  itemPool_ = ObjectPool::Find("ItemPool");
  selfPropControl_ = owner;
}

PropControl& BehaviourBase::Owner() const {
  return *selfPropControl_;
}

void BehaviourBase::OnCreated() {
  BoxCollider* collider = Get<BoxCollider>();
  if (!collider) return;
  collider->entered.Connect(this, [this](BoxCollider& other) {
    // Contacts with anything that is not a car are dropped here.
    if (CarMove* car = CarMove::Of(other)) OnTouch(*car);
  });
}

void BehaviourBase::OnTouch(CarMove& car) {
  // Traffic is sorted out first, so the owner and rival hooks receive racing cars only.
  if (car.IsTraffic()) return OnTouchTraffic(car);
  if (IsOwner(car)) return OnTouchOwner();
  OnTouchRival(car);
}

void BehaviourBase::Recycle() {
  itemPool_->Despawn(Object());
  Object().SetParent(&itemPool_->Object());
}

bool BehaviourBase::IsOwner(const CarMove& car) const {
  return car.propCon == selfPropControl_;
}

std::vector<CarMove*> BehaviourBase::CarsWithin(float radius) const {
  std::vector<CarMove*> cars;
  // The search does not filter: the owner can be in the result, and callers decide whom to spare.
  for (const BoxCollider* collider : Physics::OverlapSphere(Object().Position(), radius)) {
    if (CarMove* car = CarMove::Of(*collider)) cars.push_back(car);
  }
  return cars;
}

void BehaviourBase::Strike(CarMove& traffic) const {
  traffic.ExplodeCar();
  if (Owner().isPlayer) traffic.Get<NormalCarItem>()->AddCoinByID();
}

}  // namespace Marbeck::ScriptsGameScene

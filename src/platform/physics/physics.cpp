/*
 * Keeps one box in a CollisionWorld for each admitted collider and turns new contacts into events.
 * A collider waits in newcomers_ until the next Step gives it a box; from then on entriesByBox_,
 * indexed by box id, leads back from box to collider. Step brings the boxes up to date before it
 * asks the world for contacts.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/core/runtime.h"
#include "platform/physics/box_collider.h"

namespace Marbeck::Platform {

Physics::Physics() {
  Runtime::Current().On(Phase::Physics).Connect(this, &Physics::Step);
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
  const Physics& physics = Service<Physics>();
  return std::ranges::any_of(physics.world_.Raycast(origin, origin + Normalized(direction) * length),
                             [&](auto box) { return layers & MaskOf(physics.entriesByBox_[box].object->Layer()); });
}

std::vector<BoxCollider*> Physics::OverlapSphere(Vec3 center, float radius) {
  const Physics& physics = Service<Physics>();
  std::vector<BoxCollider*> colliders;
  for (const auto box : physics.world_.OverlapSphere(center, radius)) {
    colliders.push_back(physics.entriesByBox_[box].collider);
  }
  return colliders;
}

void Physics::Add(BoxCollider& collider) {
  newcomers_.push_back(&collider);
}

void Physics::Reshape(BoxCollider& collider) {
  // A waiting collider needs no update, since AdmitNewcomers reads its box afresh.
  if (const auto box = BoxOf(collider); box >= 0) world_.Move(box, collider.WorldBox());
}

void Physics::Remove(BoxCollider& collider) {
  std::erase(newcomers_, &collider);
  if (const auto box = BoxOf(collider); box >= 0) {
    world_.Remove(box);
    // The slot is emptied, not erased, because the other entries' positions are their box ids.
    entriesByBox_[box] = {};
  }
}

CollisionWorld::BoxId Physics::BoxOf(const BoxCollider& collider) const {
  const auto entry = std::ranges::find(entriesByBox_, &collider, &Entry::collider);
  return entry == entriesByBox_.end() ? -1 : static_cast<CollisionWorld::BoxId>(entry - entriesByBox_.begin());
}

void Physics::Step() {
  FollowObjects();
  AdmitNewcomers();
  for (const auto [olderBox, newerBox] : world_.Step()) {
    // An earlier handler may have switched either off. Once a contact is announced, both sides hear of it.
    BoxCollider* older = entriesByBox_[olderBox].collider;
    // Both pointers are read before either event is raised, as a handler that calls Remove empties
    // the entry.
    BoxCollider* newer = entriesByBox_[newerBox].collider;
    if (!older || !newer) continue;
    older->entered.Raise(*newer);
    newer->entered.Raise(*older);
  }
}

void Physics::FollowObjects() {
  for (CollisionWorld::BoxId box = 0; box < std::ssize(entriesByBox_); ++box) {
    Entry& entry = entriesByBox_[box];
    // An empty slot has no object. An unchanged pose version spares the world a Move.
    if (!entry.object || entry.object->PoseVersion() == entry.poseVersion) continue;
    world_.Move(box, entry.collider->WorldBox());
    entry.poseVersion = entry.object->PoseVersion();
  }
}

void Physics::AdmitNewcomers() {
  for (BoxCollider* collider : newcomers_) {
    const auto box = world_.Add(collider->WorldBox(), collider->moves_);
    // This relies on a new id being at most the entry count: with three entries, id 3 appends a
    // slot and id 1 refills one.
    if (box == std::ssize(entriesByBox_)) entriesByBox_.emplace_back();
    entriesByBox_[box] = {collider, &collider->Object(), collider->Object().PoseVersion()};
  }
  newcomers_.clear();
}

}  // namespace Marbeck::Platform

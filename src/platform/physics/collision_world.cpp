/*
 * Finds the pairs of boxes that begin to touch in a step, and the boxes that a ray or sphere
 * meets. Still boxes live in a tree and moving ones in a list, and both are records in `volumes`
 * indexed by id. Ids are reused but serials are not, so serials give the order of results and
 * identify a pair across steps. `Move` stretches a moving box's bounds back to where its step
 * began; `Step` tests those paths and then resets them, so a step's moves must come before it.
 */
#include "platform/physics/collision_world.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cstdint>

#include "platform/physics/bullet_private.h"

namespace Marbeck::Platform {
namespace {

using BoxId = CollisionWorld::BoxId;

/// All the space that a box passed through to reach the origin along `travel`.
class SweptBoxShape final : public btConvexInternalShape {
 public:
  SweptBoxShape(const btVector3& halfSize, const btVector3& travel) : halfSize_(halfSize), travel_(travel) {
    // Bullet chooses the support function by shape type. The custom type leads it to the override
    // below, where a built-in type would bypass it.
    m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
    m_collisionMargin = 0;
  }

  // Gives the farthest point along `direction` of the box at its end position or at its start,
  // which lies `travel_` behind. With a half size of 1 and a travel of 5 along x, direction +x
  // gives 1 and -x gives -1 - 5 = -6, so the shape spans -6 to 1.
  btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
    const btVector3 corner(std::copysign(halfSize_.x(), direction.x()), std::copysign(halfSize_.y(), direction.y()),
                           std::copysign(halfSize_.z(), direction.z()));
    return direction.dot(travel_) < 0 ? corner - travel_ : corner;
  }

  void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                         int count) const override {
    std::transform(directions, directions + count, vertices,
                   [this](const btVector3& direction) { return localGetSupportingVertexWithoutMargin(direction); });
  }

  void calculateLocalInertia(btScalar /*mass*/, btVector3& inertia) const override { inertia.setZero(); }
  const char* getName() const override { return "SweptBox"; }

 private:
  btVector3 halfSize_;
  btVector3 travel_;
};

struct Volume {
  std::uint64_t serial = 0;
  btTransform pose = btTransform::getIdentity();
  btVector3 halfSize{0, 0, 0};
  // The centre when the last step ended, or when the box was last placed without a sweep.
  btVector3 stepStart{0, 0, 0};
  btDbvtVolume bounds;
  btDbvtNode* leaf = nullptr;  // still boxes only

  btVector3 Travel() const { return pose.getOrigin() - stepStart; }

  // Without `sweep` the box counts as having been here all along, so it has no travel. The new
  // pose must be set before `stepStart` is taken from it.
  void Place(const OrientedBox& box, bool sweep) {
    pose = ToBullet(box.center, box.rotation);
    halfSize = ToBullet(box.halfSize);
    if (!sweep) stepStart = pose.getOrigin();
    btTransformAabb(halfSize, 0, pose, bounds.tMins(), bounds.tMaxs());
    // Stretches the bounds only towards the start: a box of half size 1 that went from x = 0 to 5
    // covers 4 to 6, and then -1 to 6.
    bounds.SignedExpand(-Travel());
  }

  // Makes the present place the start of the next step and shrinks the bounds to the box itself. A
  // box that then stays put has no travel.
  void EndStep() {
    stepStart = pose.getOrigin();
    btTransformAabb(halfSize, 0, pose, bounds.tMins(), bounds.tMaxs());
  }
};

bool MetDuringStep(const Volume& a, const Volume& b) {
  // Treats `b` as resting and gives `a` the relative motion: 5 against 3 the same way sweeps 2.
  // Multiplying by the basis from the left turns that world vector into the frame of `a`. Both
  // boxes keep their final rotation throughout.
  const SweptBoxShape swept(a.halfSize, (a.Travel() - b.Travel()) * a.pose.getBasis());
  const SweptBoxShape resting(b.halfSize, btVector3(0, 0, 0));
  btGjkEpaSolver2::sResults result;
  // `Distance` returns true when it finds a gap between the shapes, so false counts as a meeting.
  return !btGjkEpaSolver2::Distance(&swept, a.pose, &resting, b.pose, btVector3(1, 0, 0), result);
}

/// Hands the boxes that a tree query finds to a function.
template <class Visit>
struct LeafVisitor final : btDbvt::ICollide {
  explicit LeafVisitor(Visit& function) : visit(function) {}
  using ICollide::Process;
  void Process(const btDbvtNode* leaf) override { visit(leaf->dataAsInt); }
  Visit& visit;
};

struct TouchingPair {
  std::uint64_t olderSerial;
  std::uint64_t newerSerial;
  CollisionWorld::Contact contact;

  // Leaves out the contact's ids: a new box in a reused slot has a new serial and so cannot pass
  // for the old one.
  bool operator<(const TouchingPair& other) const {
    return std::tie(olderSerial, newerSerial) < std::tie(other.olderSerial, other.newerSerial);
  }
};

}  // namespace

struct CollisionWorld::State {
  template <class Visit>
  void ForEachStill(const btDbvtVolume& bounds, Visit visit) {
    LeafVisitor<Visit> visitor(visit);
    // All queries share `treeStack` to save allocations, so `visit` must not start another tree
    // query.
    stillTree.collideTVNoStackAlloc(stillTree.m_root, bounds, treeStack, visitor);
  }

  template <class Test>
  std::vector<BoxId> Find(const btDbvtVolume& bounds, Test test) {
    std::vector<BoxId> found;
    const auto consider = [&](BoxId id) {
      // Moving boxes come from a plain list, so their bounds have to be compared here before the
      // costlier test.
      if (Intersect(volumes[id].bounds, bounds) && test(volumes[id])) found.push_back(id);
    };
    ForEachStill(bounds, consider);
    std::ranges::for_each(moving, consider);
    std::ranges::sort(found, {}, [this](BoxId id) { return volumes[id].serial; });
    return found;
  }

  void NoteIfTouching(BoxId a, BoxId b) {
    if (!Intersect(volumes[a].bounds, volumes[b].bounds)) return;
    // Puts the older box first, so that a pair has the same key whichever of the two was the
    // mover.
    if (volumes[a].serial > volumes[b].serial) std::swap(a, b);
    if (MetDuringStep(volumes[a], volumes[b])) touching.push_back({volumes[a].serial, volumes[b].serial, {a, b}});
  }

  std::vector<Volume> volumes;
  std::vector<BoxId> freeIds;
  std::uint64_t nextSerial = 0;
  // A few dozen boxes move, and all of them every step: comparing them pairwise beats keeping a tree of them.
  std::vector<BoxId> moving;
  btDbvt stillTree;
  btNodeStack treeStack;
  std::vector<TouchingPair> touching;
  std::vector<TouchingPair> wereTouching;
};

CollisionWorld::CollisionWorld() : state_(std::make_unique<State>()) {}
CollisionWorld::~CollisionWorld() = default;

BoxId CollisionWorld::Add(const OrientedBox& box, bool isMoving) {
  // With no free slot, a new one is made and its index goes through the free list like any other.
  // This may move the whole vector, so the reference below is taken afterwards.
  if (state_->freeIds.empty()) {
    state_->freeIds.push_back(static_cast<BoxId>(state_->volumes.size()));
    state_->volumes.emplace_back();
  }
  const BoxId id = state_->freeIds.back();
  state_->freeIds.pop_back();

  Volume& volume = state_->volumes[id];
  volume.serial = state_->nextSerial++;
  volume.Place(box, false);
  if (isMoving) {
    state_->moving.push_back(id);
  } else {
    volume.leaf = state_->stillTree.insert(volume.bounds, nullptr);
    volume.leaf->dataAsInt = id;
  }
  return id;
}

void CollisionWorld::Move(BoxId id, const OrientedBox& box) {
  Volume& volume = state_->volumes[id];
  // A still box jumps to its new place and meets nothing on the way; only a moving box, which has
  // no leaf, is swept.
  volume.Place(box, volume.leaf == nullptr);
  if (volume.leaf) state_->stillTree.update(volume.leaf, volume.bounds);
}

void CollisionWorld::Remove(BoxId id) {
  Volume& volume = state_->volumes[id];
  if (volume.leaf) {
    state_->stillTree.remove(volume.leaf);
    // A null leaf marks a moving box, so a stale one would mislead `Move` if a moving box took
    // this slot.
    volume.leaf = nullptr;
  } else {
    std::erase(state_->moving, id);
  }
  state_->freeIds.push_back(id);
}

std::vector<CollisionWorld::Contact> CollisionWorld::Step() {
  State& state = *state_;
  // Items arrive in order along the road, which would otherwise grow the tree into a list.
  state.stillTree.optimizeIncremental(1);
  // The previous list is already sorted, as the binary search below requires.
  std::swap(state.touching, state.wereTouching);
  state.touching.clear();
  for (auto mover = state.moving.begin(); mover != state.moving.end(); ++mover) {
    const auto note = [&](BoxId other) { state.NoteIfTouching(*mover, other); };
    state.ForEachStill(state.volumes[*mover].bounds, note);
    // Starting after the mover tests each moving pair once: boxes 0, 1 and 2 give 0-1, 0-2 and
    // 1-2.
    std::for_each(mover + 1, state.moving.end(), note);
  }
  // Waits until all pairs are tested, because each test needs the travel of both boxes.
  for (const BoxId id : state.moving) state.volumes[id].EndStep();

  std::sort(state.touching.begin(), state.touching.end());
  std::vector<Contact> begun;
  for (const TouchingPair& pair : state.touching) {
    // Reports a pair only when it was not touching a step earlier. Touching in steps 1, 2 and 4
    // gives contacts in 1 and 4.
    if (!std::binary_search(state.wereTouching.begin(), state.wereTouching.end(), pair)) begun.push_back(pair.contact);
  }
  return begun;
}

std::vector<BoxId> CollisionWorld::Raycast(glm::vec3 from, glm::vec3 to) const {
  const btVector3 ends[] = {ToBullet(from), ToBullet(to)};
  return state_->Find(btDbvtVolume::FromPoints(ends, 2), [&](const Volume& volume) {
    // In the box's own frame a rotated box is axis-aligned, which the simple tests below need. A
    // ray that starts inside a box does not report it, and hits come oldest first, not nearest
    // first.
    const btVector3 start = volume.pose.invXform(ends[0]);
    if (TestPointAgainstAabb2(-volume.halfSize, volume.halfSize, start)) return false;
    btScalar fraction = 1;
    btVector3 normal;
    return btRayAabb(start, volume.pose.invXform(ends[1]), -volume.halfSize, volume.halfSize, fraction, normal);
  });
}

std::vector<BoxId> CollisionWorld::OverlapSphere(glm::vec3 center, float radius) const {
  return state_->Find(btDbvtVolume::FromCR(ToBullet(center), radius), [&](const Volume& volume) {
    // Taking absolute values folds the centre into one corner of the box, and negative excess is
    // cleared below. With half size (1, 2, 1), a centre at (4, 1, 0) gives (3, -1, -1), then (3,
    // 0, 0): a radius of 3 just touches.
    btVector3 outside = volume.pose.invXform(ToBullet(center)).absolute() - volume.halfSize;
    outside.setMax(btVector3(0, 0, 0));
    return outside.length2() <= radius * radius;
  });
}

}  // namespace Marbeck::Platform

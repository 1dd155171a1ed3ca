/*
 * Handles one node of the hierarchy: its activity, its place among its siblings and its pose. A
 * change of activity first spreads down the branch and only then runs callbacks. A change of pose
 * just marks the branch as stale, and WorldMatrix computes the matrix when it is next read.
 * Destroying an object only queues it with the scene, which releases it later.
 */
#include "platform/core/scene_object.h"

#include <utility>

#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace Marbeck::Platform {
namespace {

/// Divides by a scale that may be zero on some axes.
Vec3 Unscale(Vec3 vector, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) vector[axis] = scale[axis] == 0 ? 0 : vector[axis] / scale[axis];
  return vector;
}

}  // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::SetLayer(int layer) {
  if (std::exchange(layer_, layer) != layer) ++Scene::Current().revision_;
}

void SceneObject::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (SceneObject* child : children_) child->SetLayerRecursively(layer);
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) RefreshActivity();
}

// Every object is switched before any callback runs, and every component is created before any is enabled.
void SceneObject::RefreshActivity() {
  ++Scene::Current().revision_;
  std::vector<Component*> affected;
  PropagateActivity(affected);
  for (Component* component : affected) component->CreateIfActive();
  for (Component* component : affected) component->RefreshActivity();
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && !dormant_ && (!parent_ || parent_->activeInHierarchy_);
  // If nothing changes here, nothing changes below, so the branch is skipped. Switching on a child
  // of an inactive parent thus calls nothing back until that parent becomes active. Components of
  // a parent are listed before those of its children, so they are created first.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (const auto& component : components_) affected.push_back(component.get());
  for (SceneObject* child : children_) child->PropagateActivity(affected);
}

void SceneObject::Destroy() {
  if (!std::exchange(doomed_, true)) Scene::Current().doomedObjects_.push_back(this);
}

void SceneObject::DestroyAfter(float seconds) {
  Scene::Current().delayedDestructions_.push_back({this, Time::Now() + seconds});
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
  return parent_ ? parent_->children_ : Scene::Current().roots_;
}

void SceneObject::SetParent(SceneObject* parent) {
  if (parent == parent_ || (parent && parent->IsBelow(*this))) return;
  // Siblings depends on the parent, so the object leaves the old list before the change and joins
  // the new one after it. The local pose is kept, so the object moves in the world if the parents'
  // poses differ.
  std::erase(Siblings(), this);
  parent_ = parent;
  Siblings().push_back(this);
  InvalidateWorldPose();
  RefreshActivity();
}

SceneObject* SceneObject::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children_[index] : nullptr;
}

SceneObject* SceneObject::Find(std::string_view path) const {
  if (path.empty()) return const_cast<SceneObject*>(this);
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  const std::string_view rest = slash == path.npos ? std::string_view{} : path.substr(slash + 1);
  if (name == "..") return parent_ ? parent_->Find(rest) : nullptr;
  // Only the first child of that name is followed, even if a later one would match the rest of the
  // path.
  const auto child = std::ranges::find(children_, name, &SceneObject::name_);
  return child == children_.end() ? nullptr : (*child)->Find(rest);
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
  for (SceneObject* child : children_) {
    if (child->name_ == name) return child;
    if (SceneObject* match = child->FindDescendant(name)) return match;
  }
  return nullptr;
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsBelow(ancestor));
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  // The index is the place after the move: in A, B, C, sending A to 2 gives B, C, A. Clamping
  // turns the size that SetAsLastSibling passes, here 3, into 2.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (siblings[index] == this) return;
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + index, this);
  ++Scene::Current().revision_;
}

void SceneObject::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(Siblings().size()));
}

void SceneObject::SetLocalPosition(Vec3 position) {
  position_ = position;
  InvalidateWorldPose();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  rotation_ = rotation;
  InvalidateWorldPose();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  InvalidateWorldPose();
}

void SceneObject::InvalidateWorldPose() {
  // Below a stale object everything is stale already, since computing a child's matrix brings its
  // parents up to date first. That is why the walk can stop here.
  if (std::exchange(worldPoseStale_, true)) return;
  for (SceneObject* child : children_) child->InvalidateWorldPose();
}

const Mat4& SceneObject::WorldMatrix() const {
  if (std::exchange(worldPoseStale_, false)) {
    ++poseVersion_;
    worldMatrix_ = Compose(position_, rotation_, scale_);
    if (parent_) worldMatrix_ = parent_->WorldMatrix() * worldMatrix_;
  }
  return worldMatrix_;
}

Quat SceneObject::Rotation() const {
  return parent_ ? parent_->Rotation() * rotation_ : rotation_;
}

Vec3 SceneObject::WorldScale() const {
  return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
  // A world rotation is the parent's times the local one, so the parent's is undone on the left:
  // 120 degrees about y under a parent at 90 leaves 30.
  SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void SceneObject::LookAt(Vec3 target, Vec3 up) {
  if (const Vec3 direction = Normalized(target - Position()); direction != kZero) {
    SetRotation(LookRotation(direction, up));
  }
}

void SceneObject::Rotate(Vec3 degrees) {
  // Multiplying on the right turns about the object's own axes. Normalising keeps rounding errors
  // from building up over many turns.
  SetLocalRotation(glm::normalize(rotation_ * Euler(degrees)));
}

Vec3 SceneObject::TransformPoint(Vec3 local) const {
  return WorldMatrix() * Vec4(local, 1);
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  // Undoes Compose in reverse: the move, the rotation, then the scale. At position (1, 0, 0),
  // unrotated and with a scale of 2, the point (5, 0, 0) becomes (2, 0, 0). An axis scaled to zero
  // gives 0 instead of a division by zero.
  return Unscale(Inverse(rotation_) * (inParent - position_), scale_);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  // The owner must be set before the callbacks run. Components are held by pointer, so this
  // reference stays valid if a callback attaches more.
  attached.object_ = this;
  ++Scene::Current().revision_;
  attached.CreateIfActive();
  attached.RefreshActivity();
  return attached;
}

}  // namespace Marbeck::Platform

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/layers.h"
#include "platform/core/math.h"

namespace Marbeck::Platform {

/// Whether a search below an object also enters inactive ones.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of the scene, with a transform, children and components. Make one with `Scene::Create`,
/// `Templates::Instantiate` or `Clone`. A pointer is good until the end of the frame; keep a Handle for longer.
class SceneObject final : public Referable {
 public:
  explicit SceneObject(std::string name);
  ~SceneObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from the root down, joined by "/".
  std::string Path() const;
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  void SetLayerRecursively(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  /// Takes effect at the end of the frame.
  void Destroy();
  void DestroyAfter(float seconds);
  bool IsBeingDestroyed() const { return doomed_; }
  /// Lets a root object outlive scene changes.
  void KeepAcrossScenes() { persistent_ = true; }
  /// Copies the object, its children and the described fields of their components, keeping the local pose.
  SceneObject& Clone(SceneObject* parent = nullptr) const;

  SceneObject* Parent() const { return parent_; }
  /// Keeps the local pose. Null makes it a root.
  void SetParent(SceneObject* parent);
  /// Copy the list before re-parenting or adding children in a loop.
  const std::vector<SceneObject*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Null when out of range.
  SceneObject* Child(int index) const;
  /// Follows a path of names such as "Panel/Title" or "../Icon", inactive objects included.
  SceneObject* Find(std::string_view path) const;
  /// The first object of that name at any depth below, inactive ones included.
  SceneObject* FindDescendant(std::string_view name) const;
  /// True for the object itself too.
  bool IsBelow(const SceneObject& ancestor) const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalEuler() const { return ToEuler(rotation_); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  /// Exact unless a rotated object lies below an unevenly scaled one.
  Vec3 WorldScale() const;
  const Mat4& WorldMatrix() const;
  /// Changes whenever the world pose may have: a cheap way to see that an object stands still.
  std::uint32_t PoseVersion() const {
    if (worldPoseStale_) WorldMatrix();
    return poseVersion_;
  }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void LookAt(Vec3 target, Vec3 up = kUp);
  /// Turns about the object's own axes.
  void Rotate(Vec3 degrees);
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  /// On an active object the component is created and enabled before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& Attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
  }
  /// The component of the object at `path`.
  template <class T>
  T* Find(std::string_view path) const {
    const SceneObject* object = Find(path);
    return object ? object->Get<T>() : nullptr;
  }
  /// The searches below and above include the object itself.
  template <class T>
  T* GetInChildren(Search search = Search::IncludeInactive) const {
    if (T* own = Get<T>()) return own;
    for (const SceneObject* child : children_) {
      if (!child->Matches(search)) continue;
      if (T* match = child->GetInChildren<T>(search)) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> AllInChildren(Search search = Search::IncludeInactive) const {
    std::vector<T*> found;
    Collect(search, found);
    return found;
  }
  template <class T>
  T* GetInParent() const {
    if (T* own = Get<T>()) return own;
    return parent_ ? parent_->GetInParent<T>() : nullptr;
  }

 private:
  friend class Scene;

  bool Matches(Search search) const { return activeSelf_ || search == Search::IncludeInactive; }
  template <class T>
  void Collect(Search search, std::vector<T*>& found) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const SceneObject* child : children_) {
      if (child->Matches(search)) child->Collect(search, found);
    }
  }

  std::vector<SceneObject*>& Siblings() const;
  void InvalidateWorldPose();
  void RefreshActivity();
  void PropagateActivity(std::vector<Component*>& affected);

  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool dormant_ = false;
  bool doomed_ = false;
  bool persistent_ = false;
  std::size_t storageIndex_ = 0;

  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 position_ = kZero;
  Quat rotation_ = kNoRotation;
  Vec3 scale_ = kOne;
  mutable Mat4 worldMatrix_{1};
  mutable bool worldPoseStale_ = true;
  mutable std::uint32_t poseVersion_ = 0;
};

}  // namespace Marbeck::Platform

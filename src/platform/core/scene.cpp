/*
 * Owns the objects in one flat list, with the hierarchy kept beside it as plain pointers. An
 * object starts dormant, so that a branch can be put together before Awaken lets its components
 * run. Destruction has two stages: objects are marked and queued, then DestroyDoomed switches them
 * off, notifies their components and releases them. A requested scene is just a pending name until
 * LoadPending swaps it in.
 */
#include "platform/core/scene.h"

#include <utility>

#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/core/unused_assets.h"

namespace Marbeck::Platform {
namespace {

SceneObject* FindActive(const std::vector<SceneObject*>& objects, std::string_view name) {
  for (SceneObject* object : objects) {
    if (!object->ActiveInHierarchy()) continue;
    if (object->Name() == name) return object;
    if (SceneObject* match = FindActive(object->Children(), name)) return match;
  }
  return nullptr;
}

}  // namespace

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
  SceneObject& object = CreateDormant(std::move(name), parent);
  Awaken(object);
  return object;
}

SceneObject& Scene::CreateDormant(std::string name, SceneObject* parent) {
  Scene& scene = Current();
  SceneObject& object = *scene.objects_.emplace_back(std::make_unique<SceneObject>(std::move(name)));
  object.storageIndex_ = scene.objects_.size() - 1;
  object.dormant_ = true;
  // Siblings reads the parent, so this must be set before the object joins a list.
  object.parent_ = parent;
  object.layer_ = parent ? parent->layer_ : 0;
  object.Siblings().push_back(&object);
  return object;
}

void Scene::Awaken(SceneObject& object) {
  object.dormant_ = false;
  object.RefreshActivity();
}

SceneObject* Scene::Find(std::string_view name) {
  return FindActive(Current().roots_, name);
}

SceneObject* Scene::FindRoot(std::string_view name) {
  const auto& roots = Current().roots_;
  const auto found = std::ranges::find_if(roots, [&](auto* root) { return root->name_ == name && !root->doomed_; });
  return found == roots.end() ? nullptr : *found;
}

void Scene::Load(std::string name) {
  Current().pendingName_ = std::move(name);
}

void Scene::LoadPending() {
  if (!pendingName_) return;
  // The pending name is cleared first, so a Load called by a callback during this load is kept for
  // the next frame.
  loadedName_ = *std::exchange(pendingName_, std::nullopt);
  ++loadCount_;
  for (SceneObject* root : roots_) {
    if (!root->persistent_) root->Destroy();
  }
  DestroyDoomed();
  UnusedAssets::Unload();

  SceneObject* holder = Templates::BuildScene(loadedName_);
  if (!holder) return;
  // The children are taken off first, since Release would destroy them along with the holder.
  // Their parent pointers must not be followed until the loop below clears them.
  const auto loaded = std::exchange(holder->children_, {});
  DestroyNow(*holder);

  // The whole scene wakes as one, so that its objects can find each other while they are created.
  std::vector<Component*> components;
  for (SceneObject* object : loaded) {
    object->parent_ = nullptr;
    roots_.push_back(object);
    object->PropagateActivity(components);
  }
  for (Component* component : components) component->CreateIfActive();
  for (Component* component : components) component->RefreshActivity();
}

void Scene::DestroyDoomed() {
  std::erase_if(delayedDestructions_, [](const DelayedDestruction& delayed) {
    // Destroy only queues the object, so the entry stays until a later pass finds its handle
    // empty. Repeated calls in between do nothing.
    if (delayed.object && delayed.time <= Time::Now()) delayed.object->Destroy();
    return !delayed.object;
  });
  // Callbacks may doom more objects, which the next round takes. Handles are checked because a
  // child may already have gone with its parent.
  while (!doomedObjects_.empty()) {
    // All go quiet before any is released, so that their last callbacks can still reach each other.
    const auto objects = std::exchange(doomedObjects_, {});
    for (SceneObject* object : objects) {
      if (object) object->SetActive(false);
    }
    for (SceneObject* object : objects) {
      if (object) DestroyNow(*object);
    }
  }
}

void Scene::DestroyAll() {
  pendingName_.reset();
  while (!roots_.empty()) {
    for (SceneObject* root : roots_) root->Destroy();
    DestroyDoomed();
  }
}

void Scene::DestroyNow(SceneObject& object) {
  object.dormant_ = true;
  object.RefreshActivity();
  for (Component* component : object.AllInChildren<Component>()) {
    if (component->created_) component->OnDestroyed();
  }
  std::erase(object.Siblings(), &object);
  Release(object);
}

void Scene::Release(SceneObject& object) {
  for (SceneObject* child : std::exchange(object.children_, {})) Release(*child);
  // Read only after the children are released, since that may have moved this object. The last
  // object fills the gap: releasing index 1 of 5 moves the object at 4 to 1, and the others keep
  // their places.
  const std::size_t index = object.storageIndex_;
  objects_.back()->storageIndex_ = index;
  std::swap(objects_[index], objects_.back());
  const auto released = std::move(objects_.back());
  objects_.pop_back();
}

}  // namespace Marbeck::Platform

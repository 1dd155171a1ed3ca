#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/component.h"

namespace Marbeck::Platform {

/// All the objects that exist: those of the loaded scene and those that outlive it.
class Scene {
 public:
  static Scene& Current() { return Service<Scene>(); }

  /// A new active object, on its parent's layer.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  /// The first active object of that name.
  static SceneObject* Find(std::string_view name);
  /// The first such component on an active object.
  template <class T>
  static T* FindComponent() {
    for (const SceneObject* root : Current().roots_) {
      if (!root->ActiveSelf()) continue;
      if (T* match = root->GetInChildren<T>(Search::ActiveOnly)) return match;
    }
    return nullptr;
  }
  template <class T>
  static std::vector<T*> FindComponents() {
    std::vector<T*> found;
    for (const SceneObject* root : Current().roots_) {
      if (root->ActiveSelf()) root->Collect(Search::ActiveOnly, found);
    }
    return found;
  }
  /// The `T` on the object of that name that outlives scenes; both are made when missing.
  template <class T>
  static T& GetOrCreatePersistent(std::string_view name) {
    SceneObject* object = FindRoot(name);
    if (!object) object = &Create(std::string(name));
    object->KeepAcrossScenes();
    return object->GetOrAdd<T>();
  }

  /// Replaces the scene by `assets/scenes/NAME.json` at the start of the next frame. That file is a template whose
  /// children become root objects.
  static void Load(std::string name);
  static bool IsLoading() { return Current().pendingName_.has_value(); }
  static const std::string& LoadedName() { return Current().loadedName_; }
  /// How many scenes have been loaded so far.
  static std::uint64_t LoadCount() { return Current().loadCount_; }

  static std::size_t ObjectCount() { return Current().objects_.size(); }
  /// Changes whenever an object or component appears, goes, moves in the hierarchy, changes layer or is switched on
  /// or off, so that lists derived from the hierarchy can be kept until then.
  static std::uint64_t Revision() { return Current().revision_; }

  /// A new object that stays dormant, with everything put below it, until `Awaken`.
  static SceneObject& CreateDormant(std::string name, SceneObject* parent);
  static void Awaken(SceneObject& object);

 private:
  friend class Component;
  friend class Runtime;
  friend class SceneObject;

  struct DelayedDestruction {
    Handle<SceneObject> object;
    double time;
  };

  static SceneObject* FindRoot(std::string_view name);
  void LoadPending();
  void DestroyDoomed();
  void DestroyAll();
  void DestroyNow(SceneObject& object);
  void Release(SceneObject& object);

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> roots_;
  std::vector<Handle<SceneObject>> doomedObjects_;
  std::vector<DelayedDestruction> delayedDestructions_;
  std::optional<std::string> pendingName_;
  std::string loadedName_;
  std::uint64_t loadCount_ = 0;
  std::uint64_t revision_ = 1;
};

}  // namespace Marbeck::Platform

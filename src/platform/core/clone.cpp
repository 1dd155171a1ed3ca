/*
 * Copies a tree in two passes. The first makes the objects and their components and notes each
 * original beside its copy; the second copies the fields, when any object of the tree can be
 * looked up. The copy stays dormant until its fields and parent are set, so its components don't
 * wake half filled.
 */
#include "platform/core/component_registry.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace Marbeck::Platform {
namespace {

/// Copies a tree of objects; references inside the tree lead to the copies, and others stay as they are.
class Cloner {
 public:
  SceneObject& Clone(const SceneObject& original, SceneObject* parent) {
    // The copy is built apart, since `parent` may lie inside the original.
    SceneObject& copy = Scene::CreateDormant(original.Name(), nullptr);
    CopyTree(original, copy);
    // This waits for the whole tree because a field may refer to an object that is copied later,
    // such as a parent's reference to its last child.
    for (const auto& [from, to] : components_) {
      Fields::Copy(*from, *to, [this](SceneObject* object) { return CounterpartOf(object); });
    }
    copy.SetParent(parent);
    Scene::Awaken(copy);
    return copy;
  }

 private:
  void CopyTree(const SceneObject& original, SceneObject& copy) {
    objects_.emplace_back(&original, &copy);
    copy.SetTag(original.Tag());
    copy.SetLayer(original.Layer());
    copy.SetActive(original.ActiveSelf());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    for (const auto& component : original.Components()) CopyComponent(*component, copy);
    for (const SceneObject* child : original.Children()) CopyTree(*child, Scene::Create(child->Name(), &copy));
  }

  void CopyComponent(Component& original, SceneObject& owner) {
    auto copy = Service<ComponentRegistry>().MakeLike(original);
    // The rest of the object is still cloned, without this component.
    if (!copy) return Log::Error("A component of {} can't be cloned: it isn't registered.", original.Object().Path());
    copy->SetEnabled(original.Enabled());
    components_.emplace_back(&original, &owner.Attach(std::move(copy)));
  }

  // If A has the child B, a reference to B in A leads to B's copy, while one to an object outside
  // A comes back unchanged. So does null, which is never in the list.
  SceneObject* CounterpartOf(SceneObject* object) const {
    for (const auto& [original, copy] : objects_) {
      if (original == object) return copy;
    }
    return object;
  }

  std::vector<std::pair<const SceneObject*, SceneObject*>> objects_;
  std::vector<std::pair<Component*, Component*>> components_;
};

}  // namespace

SceneObject& SceneObject::Clone(SceneObject* parent) const {
  return Cloner().Clone(*this, parent);
}

}  // namespace Marbeck::Platform

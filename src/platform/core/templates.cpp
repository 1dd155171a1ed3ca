/*
 * Builds scene objects from the plain trees of TemplateLibrary. A tree is built dormant: objects
 * and components come first, then the components' settings, and Scene::Awaken follows once all of
 * it stands. A fault is reported through Runtime::Fail and the half-built root destroyed, so
 * callers get a complete object or null.
 */
#include "platform/core/templates.h"

#include <cctype>
#include <utility>

#include "platform/core/assets.h"
#include "platform/core/component_registry.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "platform/core/template_library.h"

namespace Marbeck::Platform::Templates {
namespace {

std::string TemplateAsset(std::string_view name) {
  return "templates/" + std::string(name);
}

// Case tells components from an object's own settings: "Button" is a component, "position" a
// setting. An empty key yields the terminating zero and counts as a setting.
bool IsComponentKey(const std::string& key) {
  return std::isupper(static_cast<unsigned char>(key[0]));
}

/// What a template says of an object itself.
struct ObjectSettings {
  void Describe(Fields& fields) {
    fields("name", name);
    fields("active", active);
    fields("tag", tag);
    fields("layer", layer);
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
  }

  std::string name;
  std::string tag;
  bool active = true;
  // Kept as raw JSON because it may be a name or a number. Null means that none was given.
  const Json* layer = nullptr;
  Vec3 position = kZero;
  Vec3 rotation = kZero;
  Vec3 scale = kOne;
};

/// Makes the dormant objects of one plain tree. Settings are read last, when all they can refer to exists.
class TreeBuilder {
 public:
  explicit TreeBuilder(std::string asset) : asset_(std::move(asset)) {}

  // The tree must outlive this call, since pending_ points into it. Reading goes on after a fault,
  // but the result is then dropped.
  SceneObject* Build(const Json& tree, SceneObject* parent) {
    SceneObject& root = Scene::CreateDormant(tree["name"].AsString(), parent);
    Fill(root, tree);
    for (const auto& [component, description] : pending_) {
      if (const auto fault = Fields::Read(*component, description->second, root)) {
        Refuse(component->Object(), fmt::format("{}: {}", description->first, *fault));
      }
    }
    if (!failed_) return &root;
    root.Destroy();
    return nullptr;
  }

 private:
  // Sorts the members three ways: components are attached in the order of their keys, with their
  // settings left for Build, plain settings are gathered and applied at once, and children are
  // created last, by recursion.
  void Fill(SceneObject& object, const Json& description) {
    Json own = Json::MakeObject();
    for (const Json::Member& member : description.Members()) {
      if (IsComponentKey(member.first)) {
        AddComponent(object, member);
      } else if (member.first != "children") {
        own.Set(member.first, member.second);
      }
    }
    ApplySettings(object, own);
    for (const Json& child : description["children"].Items()) {
      Fill(Scene::Create(child["name"].AsString(), &object), child);
    }
  }

  void AddComponent(SceneObject& object, const Json::Member& description) {
    auto component = Service<ComponentRegistry>().Make(description.first);
    if (!component) return Refuse(object, fmt::format("there is no component \"{}\"", description.first));
    pending_.emplace_back(&object.Attach(std::move(component)), &description);
  }

  void ApplySettings(SceneObject& object, const Json& description) {
    ObjectSettings settings;
    if (const auto fault = Fields::ReadRecord(settings, description)) return Refuse(object, *fault);
    object.SetActive(settings.active);
    object.SetTag(settings.tag);
    object.SetLocalPosition(settings.position);
    object.SetLocalEuler(settings.rotation);
    object.SetLocalScale(settings.scale);
    if (!settings.layer) return;
    // Tried as a name first, then as a number. The fallback of -1 lies outside the range, so a
    // value that is neither is refused below.
    const int layer = FindLayer(settings.layer->AsString()).value_or(settings.layer->AsInt(-1));
    if (layer < 0 || layer >= kLayerCount) return Refuse(object, "field \"layer\" names no layer");
    object.SetLayer(layer);
  }

  void Refuse(const SceneObject& object, std::string_view reason) {
    // Reports the first fault alone, while still marking the whole build as failed.
    if (std::exchange(failed_, true)) return;
    Runtime::Current().Fail(fmt::format("Broken template: {}.json, object {}: {}", asset_, object.Path(), reason));
  }

  std::string asset_;
  std::vector<std::pair<Component*, const Json::Member*>> pending_;
  bool failed_ = false;
};

const Json* ExpandAsset(const std::string& asset) {
  auto& library = Service<TemplateLibrary>();
  const Json* tree = library.Expanded(asset);
  if (!tree) Runtime::Current().Fail("Broken template: " + library.Fault());
  return tree;
}

SceneObject* BuildDormant(std::string_view name, SceneObject* parent) {
  const Json* tree = Expanded(name);
  return tree ? TreeBuilder(TemplateAsset(name)).Build(*tree, parent) : nullptr;
}

// Tells whether a build succeeded, and destroys what it made.
bool Discard(SceneObject* object) {
  if (object) object->Destroy();
  return object != nullptr;
}

}  // namespace

bool Exists(std::string_view name) {
  return Service<TemplateLibrary>().Exists(TemplateAsset(name));
}

// A missing template is merely logged, whereas a broken one goes to Runtime::Fail.
const Json* Expanded(std::string_view name) {
  if (Exists(name)) return ExpandAsset(TemplateAsset(name));
  Log::Error("There is no template \"{}\".", name);
  return nullptr;
}

SceneObject* Instantiate(std::string_view name, SceneObject* parent) {
  SceneObject* object = BuildDormant(name, parent);
  // By now every component has its settings and can find the rest of the tree.
  if (object) Scene::Awaken(*object);
  return object;
}

SceneObject* InstantiateInactive(std::string_view name, SceneObject* parent) {
  SceneObject* object = BuildDormant(name, parent);
  if (!object) return nullptr;
  // Overrides the template's own "active", and comes before Awaken so that the object is already
  // switched off when it wakes.
  object->SetActive(false);
  Scene::Awaken(*object);
  return object;
}

// The root is returned still dormant, so waking it is left to the caller. A missing scene file
// counts as broken here, as there is no check with Exists.
SceneObject* BuildScene(std::string_view name) {
  const std::string asset = "scenes/" + std::string(name);
  const Json* tree = ExpandAsset(asset);
  return tree ? TreeBuilder(asset).Build(*tree, nullptr) : nullptr;
}

// Builds each template and scene as a root and discards it without waking it. Stops at the first
// that fails, so scenes aren't tried after a broken template.
bool CheckAll() {
  const auto templateBuilds = [](const std::string& name) { return Discard(BuildDormant(name, nullptr)); };
  const auto sceneBuilds = [](const std::string& name) { return Discard(BuildScene(name)); };
  return std::ranges::all_of(Assets::List("templates"), templateBuilds) &&
         std::ranges::all_of(Assets::List("scenes"), sceneBuilds);
}

}  // namespace Marbeck::Platform::Templates

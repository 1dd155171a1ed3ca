/*
 * Builds a small scene around one subject and renders pictures of it. Loading expands each named
 * template, strips it to visual components, instantiates it under a fresh subject and measures its
 * models. Time then advances in fixed steps, and each shot places the camera from the bounds and
 * options before drawing and reading back pixels. Load has to come before triggering, running or
 * shooting, since these use the subject it creates.
 */
#include "tools/view/studio.h"

#include <cctype>
#include <sstream>

#include "platform/core/assets.h"
#include "platform/core/component_registry.h"
#include "platform/core/json.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/render/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/model.h"
#include "platform/render/particles/particle_system.h"

namespace Marbeck {
namespace {

constexpr float kFrameSeconds = 1.0f / 30;
constexpr float kFieldOfView = 35;
constexpr float kRadiusWithoutModels = 5;

constexpr const char* kRaceSet = R"({"Environment": {}, "Model": {"parts": [
  {"card": [44, 4000], "rot": [90, 0, 0], "at": [0, -0.02, 0], "color": "#565d70", "gloss": 0},
  {"card": [4000, 4000], "rot": [90, 0, 0], "at": [0, -0.3, 0], "color": "#6cc04a", "gloss": 0}]}})";

/// Leaves out the game's own components, which would need the game around them.
Json VisualsOnly(Json object) {
  // Only capitalised keys count as components, and they go when the registry cannot make them;
  // other keys, such as "children", stay.
  std::erase_if(object.EditMembers(), [](const Json::Member& member) {
    const bool isComponent = std::isupper(static_cast<unsigned char>(member.first[0]));
    return isComponent && !Service<ComponentRegistry>().Make(member.first);
  });
  if (Json* children = object.Find("children")) {
    for (Json& child : children->EditItems()) child = VisualsOnly(std::move(child));
  }
  return object;
}

SceneObject* InstantiateText(const std::string& name, std::string text, SceneObject* parent) {
  // The override must come first, because Instantiate then finds the text under the same Studio
  // name.
  Assets::Override("templates/Studio/" + name, std::move(text));
  return Templates::Instantiate("Studio/" + name, parent);
}

}  // namespace

Studio::Studio(Window& window, StudioOptions options)
    : options_(std::move(options)), renderer_(window), camera_(Scene::Create("Camera").Add<Camera>()) {
  camera_->clear = options_.race ? CameraClear::Sky : CameraClear::Color;
  camera_->backgroundColor = options_.background;
  camera_->fieldOfView = kFieldOfView;
  if (options_.race) InstantiateText("RaceSet", kRaceSet, nullptr);
}

bool Studio::Load(const std::string& names) {
  if (subject_) subject_->SetActive(false);
  subject_ = Scene::Create("Subject");
  elapsed_ = 0;
  std::istringstream list(names);
  for (std::string name; std::getline(list, name, '+');) {
    const Json* source = Templates::Expanded(name);
    SceneObject* object = source ? InstantiateText(name, VisualsOnly(*source).Dump(), subject_) : nullptr;
    if (!object) return false;
    object->SetActive(true);
  }
  // Showing precedes hiding, so a name in both lists ends up hidden. Both precede the emitter
  // search and Measure, which look at active objects only.
  SetActive(options_.show, true);
  SetActive(options_.hide, false);
  for (ParticleSystem* emitter : subject_->AllInChildren<ParticleSystem>(Search::ActiveOnly)) emitter->Play();
  Measure();
  return true;
}

void Studio::Trigger(const std::string& name) {
  for (Animator* animator : subject_->AllInChildren<Animator>(Search::ActiveOnly)) {
    animator->HasState(name) ? animator->Play(name) : animator->SetTrigger(name);
  }
}

void Studio::RunUntil(float seconds) {
  // The half-frame margin absorbs rounding in the summed time: from 0 to 0.1 seconds takes three
  // steps, and a sum just under 0.1 does not cause a fourth. Time carries over between calls, so
  // `seconds` counts from Load.
  for (; elapsed_ + kFrameSeconds / 2 < seconds; elapsed_ += kFrameSeconds) {
    subject_->SetPosition(subject_->Position() + kForward * options_.speed * kFrameSeconds);
    Runtime::Current().Frame(kFrameSeconds);
    if (options_.speed != 0) renderer_.DrawFrame();  // a trail is laid only where a camera looks
  }
}

Bitmap Studio::Shoot(float yaw) {
  Aim(yaw);
  renderer_.DrawFrame();
  return renderer_.ReadPixels();
}

void Studio::SetActive(const std::vector<std::string>& names, bool active) {
  for (const std::string& name : names) {
    if (SceneObject* object = subject_->FindDescendant(name)) object->SetActive(active);
  }
}

void Studio::Measure() {
  bounds_ = {};
  for (const Model* model : subject_->AllInChildren<Model>(Search::ActiveOnly)) {
    // Backdrops are left out so that they do not widen the framing.
    if (model->geometry() && !model->backdrop) {
      bounds_.Include(model->geometry()->bounds().Transformed(model->Object().WorldMatrix()));
    }
  }
}

void Studio::Aim(float yaw) {
  // A radius given in the options wins over the measured models and centres the view on the
  // subject's position.
  const bool framesModels = !options_.radius && !bounds_.IsEmpty();
  const float radius = framesModels ? glm::length(bounds_.Extents()) : options_.radius.value_or(kRadiusWithoutModels);
  // With radius 5 and zoom 1 this is 5 / tan(17.5°), about 15.9; zoom 2 halves it.
  const float distance = radius / std::tan(glm::radians(kFieldOfView / 2)) / options_.zoom;
  // Bounds are measured once, in Load, so adding the current position keeps a moving subject
  // centred.
  const Vec3 center = subject_->Position() + (framesModels ? bounds_.Center() : kZero);
  SceneObject& object = camera_->Object();
  object.SetEulerAngles({options_.pitch, 180 + yaw, 0});
  // Needs the rotation set just above, since Forward follows from it.
  object.SetPosition(center - object.Forward() * distance);
  camera_->nearClip = distance / 20;
  camera_->farClip = distance * 50;
}

}  // namespace Marbeck

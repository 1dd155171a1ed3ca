/*
 * Builds a scene's boxes from a list of steps and navigates between them by module. `CreateBox`
 * registers each box under its module, and `ShowModule` and `HideModule` then move `curBoxType`
 * along the chain of `preBoxType` links that the boxes themselves hold. Each such move also
 * updates the input layer and the dimmer. The free functions at the end reach whichever manager
 * was enabled last.
 */
#include "ui/navigation/box_manager.h"

#include "data/game_gui.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "ui/navigation/event_layer_controller.h"
#include "ui/navigation/translucent_ui_mask_manager.h"
#include "ui/shell/public_scene_object.h"

namespace Marbeck::ScriptsUI {
namespace {

using enum UISceneModuleType;

struct LoadedManager {
  Handle<BoxManager> manager;
};

}  // namespace

BoxManager* BoxManager::Current() {
  return Service<LoadedManager>().manager;
}

void BoxManager::Describe(Fields& fields) {
  fields.Required("UICanvas", UICanvas);
  fields.Required("FirstCanvas", FirstCanvas);
  fields.Required("SecondCanvas", SecondCanvas);
  fields.Required("ThirdCanvas", ThirdCanvas);
  fields.Required("CanvasMask", CanvasMask);
}

void BoxManager::OnEnabled() {
  Service<LoadedManager>().manager = this;
  PublicSceneObject& app = PublicSceneObject::Instance();
  // Clearing first keeps one key press from being handled twice when a manager is enabled again.
  app.ClearAndroidBackKeyEvent();
  app.AndroidBackKeyEvent.Connect(this, &BoxManager::AndroidBackOnClick);
}

Routine BoxManager::CreateBoxes(std::span<const BoxStep> steps) {
  for (const BoxStep& step : steps) {
    // Spreads the work over frames: three steps of which the last shares its frame take two frame
    // ends, not three.
    if (!step.sharesFrame) co_await EndOfFrame();
    CreateBox(step);
  }
}

void BoxManager::CreateBox(const BoxStep& step) {
  SceneObject* clone = screens.ShowScreen(GameGUI::Instance().TemplateOf(step.field), this->*step.canvas);
  if (!clone) return;
  if (auto* box = clone->Get<UIBoxBase>()) {
    // Comes before `Init`, so the box can already be found by its module there.
    if (step.module) AddBox(*step.module, *box);
    box->Init();
  } else {
    Log::Error("[UIManager] The template of {} carries no box.", step.field);
  }
  // Comes last, so a box that switches itself on in `Init` still ends up hidden unless its step
  // keeps it active.
  if (!step.staysActive) clone->SetActive(false);
}

void BoxManager::AddBox(UISceneModuleType module, UIBoxBase& box) {
  boxes_[module] = box;
  // Only the root's layer is compared. If it matches already, the children keep the layers they
  // have.
  if (const int layer = BoxLayerOf(module); box.Object().Layer() != layer) box.Object().SetLayerRecursively(layer);
}

UIBoxBase* BoxManager::BoxOf(UISceneModuleType module) const {
  const auto found = boxes_.find(module);
  return found == boxes_.end() ? nullptr : found->second.Get();
}

std::optional<UISceneModuleType> BoxManager::ModuleOf(const UIBoxBase& box) const {
  for (const auto& [module, candidate] : boxes_) {
    if (candidate == &box) return module;
  }
  return std::nullopt;
}

void BoxManager::ShowModule(UISceneModuleType module) {
  UIBoxBase* box = BoxOf(module);
  if (module != PropertyDisplay) {
    // Shown again while it is current, a box keeps its way back: as its own, closing it would leave it current unseen.
    if (box && module != curBoxType) box->preBoxType = curBoxType;
    // The way back must be stored before this line. `Shop` opened from `LevelSelect` stores
    // `LevelSelect`, and hiding it makes that current again.
    curBoxType = module;
    ApplyLayerAndDimmer(kDimmerFadeSeconds);
  }
  if (box) box->Show();
}

void BoxManager::HideModule(UISceneModuleType module) {
  if (UIBoxBase* box = BoxOf(module)) {
    // These two never report themselves: they are hidden through the manager.
    if (module == PropertyDisplay || module == AccountLogin) box->Hide();
    // The currency bar never became current and the main interface is the root, so neither has a
    // module to return to.
    if (module != PropertyDisplay && module != MainInterface) curBoxType = box->preBoxType;
  }
  ApplyLayerAndDimmer(kDimmerFadeSeconds);
}

void BoxManager::AndroidBackOnClick() {
  UIBoxBase* box = BoxOf(curBoxType);
  if (box && curBoxType != PropertyDisplay) box->Back();
}

void BoxManager::ApplyLayerAndDimmer(float fadeSeconds) const {
  // Either can be null; the dimmer, for one, registers itself only in its `Init`.
  if (auto* input = EventLayerController::Instance()) input->SetEventLayer(curBoxType);
  if (auto* dimmer = TranslucentUIMaskManager::Instance()) dimmer->Show(curBoxType, fadeSeconds);
}

void ShowModule(UISceneModuleType module) {
  if (BoxManager* manager = BoxManager::Current()) manager->ShowModule(module);
}

void HideModule(UISceneModuleType module) {
  if (BoxManager* manager = BoxManager::Current()) manager->HideModule(module);
}

UISceneModuleType CurrentModule() {
  const BoxManager* manager = BoxManager::Current();
  return manager ? manager->curBoxType : MainInterface;
}

}  // namespace Marbeck::ScriptsUI

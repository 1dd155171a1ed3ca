#pragma once

#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "ui/boxes/screen_cloner.h"

namespace Marbeck::ScriptsUI {

class BoxManager;

/// One box that a scene's manager makes.
struct BoxStep {
  /// The field of `GameGUI` that names its template.
  std::string_view field;
  Handle<SceneObject> BoxManager::* canvas;
  /// None for a box that is not navigated to.
  std::optional<UISceneModuleType> module = std::nullopt;
  bool staysActive = false;
  /// Made in the same frame as the box before it.
  bool sharesFrame = false;
};

/// What the managers of both scenes do alike: make the boxes, and show, hide and go back by module.
class BoxManager : public Component {
 public:
  static constexpr float kDimmerFadeSeconds = 0.3f;

  /// The loaded scene's manager, or null.
  static BoxManager* Current();

  void Describe(Fields& fields) override;

  /// Makes the module current, remembers in its box where to return unless it was current already, and shows the box
  /// if the scene has one. The currency bar is an overlay: it is only shown.
  virtual void ShowModule(UISceneModuleType module);
  /// Reported by a box that has hidden itself: returns to the module that was current when it was shown.
  virtual void HideModule(UISceneModuleType module);
  virtual void AndroidBackOnClick();
  /// Sets the input layer and the dimmer as the current module wants them.
  void ApplyLayerAndDimmer(float fadeSeconds) const;

  /// Null when the scene has no such box, or not yet.
  UIBoxBase* BoxOf(UISceneModuleType module) const;
  std::optional<UISceneModuleType> ModuleOf(const UIBoxBase& box) const;

  UISceneModuleType curBoxType = UISceneModuleType::MainInterface;
  Handle<SceneObject> UICanvas;
  Handle<SceneObject> FirstCanvas;
  Handle<SceneObject> SecondCanvas;
  Handle<SceneObject> ThirdCanvas;
  Handle<SceneObject> CanvasMask;
  ScreenCloner screens;

 protected:
  /// Becomes the current manager and the back key's only handler.
  void OnEnabled() override;

  /// Makes one box at the end of each frame, beginning with this one. `steps` must outlive the routine.
  Routine CreateBoxes(std::span<const BoxStep> steps);
  /// Makes `box` the module's, on the module's layer.
  void AddBox(UISceneModuleType module, UIBoxBase& box);

 private:
  void CreateBox(const BoxStep& step);

  std::map<UISceneModuleType, Handle<UIBoxBase>> boxes_;
};

/// These three ask the loaded scene's manager. Without one nothing happens, and `MainInterface` counts as current.
void ShowModule(UISceneModuleType module);
void HideModule(UISceneModuleType module);
UISceneModuleType CurrentModule();

}  // namespace Marbeck::ScriptsUI

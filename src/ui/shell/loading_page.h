#pragma once

#include <functional>
#include <string_view>

#include "platform/core/component.h"
#include "ui/global_const.h"

namespace Marbeck::Platform {
class Image;
class Text;
}  // namespace Marbeck::Platform

namespace Marbeck::ScriptsUI {

/// The page that covers the app's boot and every scene change, and hands over to the lobby or the race.
class LoadingPage : public Component, public Registered<LoadingPage> {
 public:
  /// Boots the app if `scene` is its first: makes the host-settings bridge and the page, and calls `InitScene`.
  static void BootOnFirstEntry(SceneType scene);

  void Describe(Fields& fields) override;

  void InitScene();
  /// Changes to the scene that `GlobalConst`'s `SceneName` names.
  void LoadScene();
  void LoadRace();
  /// The lobby opens `module` once it has been entered.
  void LoadLobby(UISceneModuleType module = UISceneModuleType::MainInterface);
  bool IsShown() const { return Object().ActiveSelf(); }

  /// Gives way to the login box.
  void ShowAccountLogin(std::function<void()> onLoginSucceeded);
  /// Gives way to the lobby, as soon as its boxes exist.
  void EnterUISceneMainInterface();

 private:
  Routine IEInitScene();
  Routine IELoadScene();
  Routine CountToHundred();
  void SetProgress();
  void LoadSceneComplete();
  Routine IEWaiting();
  static void LoadGameSceneComplete();

  Handle<Text> ProgressText;
  Handle<Image> visualHealth;
  int curProgress = 0;
};

}  // namespace Marbeck::ScriptsUI

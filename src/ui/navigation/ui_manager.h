#pragma once

#include <functional>
#include <string>

#include "ui/navigation/box_manager.h"

namespace Marbeck::ScriptsUI {

/// The lobby scene's box manager. It also keeps the lobby screen in sight while that is the current module.
class UIManager : public BoxManager, public Registered<UIManager> {
 public:
  /// A module whose box the lobby makes is ignored, with a warning, until that box exists.
  void ShowModule(UISceneModuleType module) override;
  void HideModule(UISceneModuleType module) override;
  void AndroidBackOnClick() override;
  bool IsModuleInitialized(UISceneModuleType module) const;
  bool IsModuleReady(UISceneModuleType module) const { return IsModuleInitialized(module); }
  static void RestoreDefaultActorCameraDepth(UISceneModuleType module);

  void EnsureAccountLogin();
  /// `onLoginSucceeded` must end by showing `MainInterface`; until it has, the lobby takes no input.
  void ShowAccountLogin(std::function<void()> onLoginSucceeded);

  /// Returns to the lobby screen at once, and brings its heroes back when the closing box has left.
  void RestoreMainInterfaceAfterModalClose(std::string source);

 private:
  void OnCreated() override { RegisterInstance(); }
  void OnFirstFrame() override;
  void OnLateFrame() override;

  Routine UIBoxInit();
  void HoldInputUntilEntered();
  Routine IERestoreMainInterface(std::string source);
  void ApplyMainInterfaceRestore(const std::string& source, bool force, bool showMainModel);

  RoutineId restoreRoutine_{};
  bool isAwaitingEntry_ = true;
};

}  // namespace Marbeck::ScriptsUI

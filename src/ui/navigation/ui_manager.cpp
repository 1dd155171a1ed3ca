/*
 * Runs the lobby's navigation on top of `BoxManager`. The first frame starts the making of the
 * boxes, and a module whose box is still to come is refused until then. A successful login holds
 * touches and the back key until the main interface or the login is shown. Two mechanisms keep the
 * lobby visible: a check in every late frame, and a restore in three passes for callers that have
 * closed a modal.
 */
#include "ui/navigation/ui_manager.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/text/numbers.h"
#include "ui/links/account_steps.h"
#include "ui/links/lobby_view.h"
#include "ui/navigation/actor_camera_controller.h"
#include "ui/navigation/event_layer_controller.h"
#include "ui/navigation/lobby_boxes.h"
#include "ui/shell/loading_page.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck::ScriptsUI {
namespace {

using enum UISceneModuleType;

constexpr float kHeroesReturnSeconds = std::max(0.35f, GlobalConst::PlayTime + 0.1f);

}  // namespace

void UIManager::OnFirstFrame() {
  LoadingPage::BootOnFirstEntry(SceneType::UIScene);
  PlatformSetting::GetOrCreate();
  StartRoutine(UIBoxInit());
  EventLayerController::Instance()->Init();
}

Routine UIManager::UIBoxInit() {
  GlobalConst& state = GlobalConst::Instance();
  // While the flags are down, the check in `OnLateFrame` leaves the half-built lobby alone.
  state.IsReady = state.IsUIReady = false;
  curBoxType = MainInterface;
  co_await CreateBoxes(LobbyBoxes());
  state.IsReady = state.IsUIReady = true;
}

bool UIManager::IsModuleInitialized(UISceneModuleType module) const {
  // A module without a step counts as initialized. That lets `AccountLogin` through, whose box
  // `ShowModule` makes on demand.
  return BoxOf(module) ||
         std::ranges::none_of(LobbyBoxes(), [&](const BoxStep& step) { return step.module == module; });
}

void UIManager::ShowModule(UISceneModuleType module) {
  if (!IsModuleInitialized(module)) {
    return Log::Warning("[UIManager] ShowModule ignored because module is not initialized. module={}",
                        EnumName(module));
  }
  // Either module ends the hold that follows a login. The back key works again at once, and
  // touches return when the base call sets the layer.
  if (module == MainInterface || module == AccountLogin) isAwaitingEntry_ = false;
  if (module == MainInterface) UICanvas->SetActive(true);
  RestoreDefaultActorCameraDepth(module);
  // Must precede the base call, which shows only a box that is already registered.
  if (module == AccountLogin) EnsureAccountLogin();
  BoxManager::ShowModule(module);
}

void UIManager::HideModule(UISceneModuleType module) {
  BoxManager::HideModule(module);
  // The base call has already moved `curBoxType`, so the module returned to decides, not the one
  // that closed.
  RestoreDefaultActorCameraDepth(curBoxType);
}

void UIManager::AndroidBackOnClick() {
  // The touch mask does not cover the back key, so the hold needs this check as well.
  if (!isAwaitingEntry_) BoxManager::AndroidBackOnClick();
}

void UIManager::RestoreDefaultActorCameraDepth(UISceneModuleType module) {
  // Both are overlays, and a reset here would undo the depth that the tutorial has set.
  if (module == PropertyDisplay || module == UIGuide) return;
  if (auto* camera = ActorCameraController1::Instance()) camera->ResetCameraDepth();
}

void UIManager::EnsureAccountLogin() {
  if (BoxOf(AccountLogin)) return;
  // A null box is not registered, so the next request tries again.
  if (UIBoxBase* box = Service<AccountSteps>().CreateLoginBox(ThirdCanvas ? ThirdCanvas : UICanvas)) {
    AddBox(AccountLogin, *box);
  }
}

void UIManager::ShowAccountLogin(std::function<void()> onLoginSucceeded) {
  EnsureAccountLogin();
  if (UIBoxBase* box = BoxOf(AccountLogin)) {
    Service<AccountSteps>().SetLoginSucceeded(*box, [this, enter = std::move(onLoginSucceeded)] {
      // Must come before the callback. If `enter` opened the main interface at once, a hold set
      // afterwards would have nothing left to lift it.
      HoldInputUntilEntered();
      if (enter) enter();
    });
  }
  ShowModule(AccountLogin);
}

// The cloud copy may take seconds to arrive. It would undo what was bought meanwhile, and the entry that follows would
// leave an opened box on the screen with no way to close it.
void UIManager::HoldInputUntilEntered() {
  isAwaitingEntry_ = true;
  EventLayerController::Instance()->SetEventLayer(EventLayer::Nothing);
}

void UIManager::OnLateFrame() {
  if (!GlobalConst::Instance().IsUIReady || !GlobalConst::InLobby() || curBoxType != MainInterface) return;
  const UIBoxBase* lobby = BoxOf(MainInterface);
  const bool isLobbyHidden = lobby && !lobby->Object().ActiveSelf();
  if (UICanvas->ActiveSelf() && !isLobbyHidden) return;

  UICanvas->SetActive(true);
  if (isLobbyHidden) {
    lobby->Object().SetActive(true);
    lobby->Object().SetLocalPosition(GlobalConst::ShowPos);
  }
  Log::Warning("[UI Invariant] Restored hidden MainInterface root while current module is MainInterface.");
}

void UIManager::RestoreMainInterfaceAfterModalClose(std::string source) {
  // A new restore replaces the waiting passes of the last one, so the heroes cannot return on the
  // older timer.
  StopRoutine(restoreRoutine_);
  // This pass is forced and makes the lobby current whatever was current before. It also has to
  // read `source` before the next line moves it away.
  ApplyMainInterfaceRestore(source, /*force=*/true, /*showMainModel=*/false);
  restoreRoutine_ = StartRoutine(IERestoreMainInterface(std::move(source)));
}

Routine UIManager::IERestoreMainInterface(std::string source) {
  co_await EndOfFrame();
  ApplyMainInterfaceRestore(source, /*force=*/false, /*showMainModel=*/false);
  co_await WaitRealSeconds(kHeroesReturnSeconds);
  ApplyMainInterfaceRestore(source, /*force=*/false, /*showMainModel=*/true);
}

void UIManager::ApplyMainInterfaceRestore(const std::string& source, bool force, bool showMainModel) {
  const UIBoxBase* lobby = BoxOf(MainInterface);
  // A later pass gives up once another module is current. If `Shop` opens during the wait, the
  // last pass ends here and does not bring the heroes back.
  if (!GlobalConst::InLobby() || !lobby || (!force && curBoxType != MainInterface)) return;

  curBoxType = MainInterface;
  UICanvas->SetActive(true);
  lobby->Object().SetActive(true);
  lobby->Object().SetLocalPosition(GlobalConst::ShowPos);
  Service<LobbyView>().SetHeroesShown(showMainModel);
  if (UIBoxBase* bar = BoxOf(PropertyDisplay)) bar->Show();
  RestoreDefaultActorCameraDepth(MainInterface);
  // With zero seconds the dimmer does not linger over the restored lobby.
  ApplyLayerAndDimmer(0);
  Service<CurrencyBar>().ChangeLayer();
  Log::Info("[UI Navigation] MainInterface restore applied. source={} uiCanvas={} main={} model={}", source,
            FormatBool(UICanvas->ActiveInHierarchy()), FormatBool(lobby->Object().ActiveInHierarchy()),
            FormatBool(showMainModel));
}

}  // namespace Marbeck::ScriptsUI

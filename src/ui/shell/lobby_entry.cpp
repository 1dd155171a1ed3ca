/*
 * Takes the player from the loading page into the lobby. The entry routine waits for the manager
 * and its boxes, shows the currency bar and the main screen, and then opens on top whatever
 * `ShowModuleType` asks for. A second, short routine settles the main screen over the next frame.
 */
#include "ui/shell/lobby_entry.h"

#include "data/profile/player_data.h"
#include "data/tools/id_tool.h"
#include "platform/core/unused_assets.h"
#include "ui/audio/audio_manger.h"
#include "ui/global_const.h"
#include "ui/links/account_steps.h"
#include "ui/links/lobby_view.h"
#include "ui/navigation/ui_manager.h"

namespace Marbeck::ScriptsUI {
namespace {

using enum UISceneModuleType;

void OpenLevelMap(UIManager& manager) {
  // The index counts from 0 and the type from 1, so type 3 gives index 2. It is set before the box
  // is shown.
  Service<LevelScreens>().SetLevelBoxModelIndex(IDTool::GetModelType(PlayerData::Instance().GetSelectedModel()) - 1);
  manager.ShowModule(LevelSelect);
}

void OpenPendingModule(UIManager& manager) {
  switch (GlobalConst::Instance().ShowModuleType) {
    case LevelSelect:
      return OpenLevelMap(manager);
    case LevelInfo:
      // The map opens first, so that the level's box comes up over it.
      OpenLevelMap(manager);
      Service<LevelScreens>().InitLevelBox(PlayerData::Instance().GetCurrentChallengeLevel());
      return manager.ShowModule(LevelInfo);
    case LockTip:
      Service<LevelScreens>().InitUnlockTip();
      return manager.ShowModule(LockTip);
    default:
      return;
  }
}

void EnsurePropertyDisplayVisible() {
  Service<CurrencyBar>().EnsureVisible();
}

void RefreshWalletBalanceAfterEnteringUI() {
  if (!Service<AccountSteps>().HasStoredSession()) return;
  EnsurePropertyDisplayVisible();
  Service<AccountSteps>().RefreshWalletBalanceToLocal();
}

void FinalizeMainInterfacePropertyDisplay() {
  const UIManager* manager = UIManager::Instance();
  // Leaves the layers alone when a pending module has become the current box.
  if (!manager || manager->curBoxType != MainInterface) return;
  manager->ApplyLayerAndDimmer(0);
  Service<LobbyView>().RefreshFromPlayerDataAfterSync();
  EnsurePropertyDisplayVisible();
}

Routine IEFinalize() {
  co_await NextFrame();
  // Done again at the end of the frame, to cover what other code changed during it.
  FinalizeMainInterfacePropertyDisplay();
  co_await EndOfFrame();
  FinalizeMainInterfacePropertyDisplay();
}

}  // namespace

Routine IEEnterUISceneMainInterfaceWhenReady(Handle<SceneObject> page) {
  co_await WaitUntil([] { return UIManager::Instance() && GlobalConst::Instance().IsUIReady; });
  // Taken after the wait, since the manager may not exist before it.
  UIManager& manager = *UIManager::Instance();
  page->SetActive(false);
  // What only the loading used goes now, and the heap gives back what the change of scene left scattered through it.
  UnusedAssets::Unload();
  manager.ShowModule(PropertyDisplay);
  manager.ShowModule(MainInterface);
  EnsurePropertyDisplayVisible();
  OpenPendingModule(manager);
  RefreshWalletBalanceAfterEnteringUI();
  AudioManger::Instance().PlayMusic(MusicName::UIBackground);
  manager.StartRoutine(IEFinalize());
}

}  // namespace Marbeck::ScriptsUI

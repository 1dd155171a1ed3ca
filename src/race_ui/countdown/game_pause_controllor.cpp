/*
 * Stops the race while the box is open and routes its three ways out. Hiding the box doesn't
 * resume the race itself: it opens the GameResume module, whose countdown calls ResumeGame at its
 * end.
 */
#include "race_ui/countdown/game_pause_controllor.h"

#include "data/profile/player_data.h"
#include "online/collect_info_event.h"
#include "race/flow/game_controller.h"
#include "race_ui/restart.h"
#include "shop/gifts/gift_package_controllor.h"
#include "ui/navigation/box_manager.h"
#include "ui/shell/loading_page.h"

namespace Marbeck::ScriptsUI {

void GamePauseControllor::Init() {
  // Silent, because ContinueBtnOnClick passes the click sound to Close.
  OnSilentClick("ContinueButton", [this] { ContinueBtnOnClick(); });
  OnClick("RestartButton", RestartBtnOnClick);
  OnClick("BackButton", BackMainUIBtnOnClick);
}

void GamePauseControllor::Show() {
  UIBoxBase::Show();
  GameController::Instance()->PauseGame();
}

void GamePauseControllor::Hide() {
  Object().SetActive(false);
  ReportHidden();
  ShowModule(UISceneModuleType::GameResume);
}

void GamePauseControllor::RestartBtnOnClick() {
  // A false result means that no restart took place, and the power gift is offered instead.
  if (!RestartForStamina()) GiftPackageControllor::Instance()->Show(PayType::PowerGift);
}

void GamePauseControllor::BackMainUIBtnOnClick() {
  PlayerData& profile = PlayerData::Instance();
  CollectInfoEvent::SendEvent(
      CollectInfoEvent::EventType::Level_Quit,
      {"Level mode", profile.GetGameMode(), "Choose a level", "Level_" + std::to_string(profile.GetSelectedLevel())});
  LoadingPage::Instance()->LoadLobby();
}

}  // namespace Marbeck::ScriptsUI

#include "lobby/settings/exit_game_controllor.h"

#include "data/profile/player_data.h"
#include "platform/core/runtime.h"

namespace Marbeck::ScriptsUI {

void ExitGameControllor::Init() {
  CloseOnClick("CancelButton", SoundName::ButtonClick);
  OnSilentClick("SureButton", SureOnClick);
}

void ExitGameControllor::SureOnClick() {
  PlayerData::Instance().SaveData();
  Runtime::Current().RequestQuit();
}

}  // namespace Marbeck::ScriptsUI

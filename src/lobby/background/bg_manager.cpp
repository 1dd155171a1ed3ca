/*
 * Makes the background from the mainBg template on the first frame, then switches it on and off.
 */
#include "lobby/background/bg_manager.h"

#include "data/game_gui.h"

namespace Marbeck::ScriptsUI {

void BGManager::InitBG() {
  tranMainBg = screens.ShowScreen(GameGUI::Instance().TemplateOf("mainBg"), &Object());
}

void BGManager::Show() const {
  // Before InitBG has run there is nothing to switch, and the call is not remembered.
  if (tranMainBg) tranMainBg->SetActive(true);
}

void BGManager::Hide() const {
  if (tranMainBg) tranMainBg->SetActive(false);
}

}  // namespace Marbeck::ScriptsUI

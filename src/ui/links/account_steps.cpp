/*
 * Opens the lobby directly, with no session check, login or synchronisation in between.
 */
#include "ui/links/account_steps.h"

#include "ui/shell/loading_page.h"

namespace Marbeck::ScriptsUI {

void AccountSteps::LoadUISceneComplete(LoadingPage& page) {
  page.EnterUISceneMainInterface();
}

}  // namespace Marbeck::ScriptsUI

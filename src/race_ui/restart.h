#pragma once

#include "data/namespaces.h"

namespace Marbeck::ScriptsUI {

/// Takes one stamina and restarts the race. False, doing nothing, when the profile has none.
bool RestartForStamina();

}  // namespace Marbeck::ScriptsUI

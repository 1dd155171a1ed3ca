#pragma once

#include "ui/navigation/box_manager.h"

namespace Marbeck::ScriptsUI {

/// The lobby's boxes, in the order in which they are made.
std::span<const BoxStep> LobbyBoxes();

}  // namespace Marbeck::ScriptsUI

/*
 * Declares the call that makes the lobby's component types known by name.
 */
#pragma once

#include "data/namespaces.h"

namespace Marbeck {

void RegisterLobbyComponents(ComponentRegistry& registry);

}  // namespace Marbeck

#pragma once

namespace Marbeck {

/// Lets other screens reach the heroes of the lobby screen and of the hero detail box.
void WireLobby();

}  // namespace Marbeck

#pragma once

namespace Marbeck {

/// Connects the host-settings bridge to the profile, and the bridge and the level table to the offer configuration.
void WireShell();

}  // namespace Marbeck

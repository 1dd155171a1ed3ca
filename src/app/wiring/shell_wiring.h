#pragma once

namespace Marbeck {

/// Connects the host-settings bridge to the profile and to the offer configuration.
void WireShell();

}  // namespace Marbeck

#pragma once

#include <vector>

#include "platform/host/host_messages.h"

namespace Marbeck::Platform {

/// Lets this computer stand in for the phone: provides its `Device`, `Display`, `Browser` and `HostActivity`, and
/// sends `messages` to the game.
void ProvideDesktopHost(const std::vector<HostMessage>& messages);

}  // namespace Marbeck::Platform

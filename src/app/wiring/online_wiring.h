#pragma once

namespace Marbeck {

/// Connects the profile and the app shell to the online account. It must run before the profile is first used.
void WireOnline();

}  // namespace Marbeck

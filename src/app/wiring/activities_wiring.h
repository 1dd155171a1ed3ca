#pragma once

namespace Marbeck {

/// Connects the profile, the shell, the race and the lobby to the activities.
void WireActivities();

}  // namespace Marbeck

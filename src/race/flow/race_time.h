#pragma once

#include "data/namespaces.h"
#include "platform/core/routine.h"

// Time that stands still while the race is paused.
namespace Marbeck::ScriptsPublic {

bool IsRacePaused();

/// Lowers `seconds` frame by frame until none are left. It is a reference so that its owner can top it up meanwhile.
Routine CountDownWhileRacing(float& seconds);
Routine WaitRaceSeconds(float seconds);
Wait WaitWhilePaused();

}  // namespace Marbeck::ScriptsPublic

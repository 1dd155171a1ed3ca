#pragma once

#include <cstdint>

#include "platform/core/fwd.h"

// The runtime's three clocks, in seconds.
namespace Marbeck::Platform::Time {

inline constexpr float kFixedStep = 0.02f;

/// Game time that this frame covers, or the fixed step while inside one. A stall counts for a third of a second.
float Delta();
/// Game time since the start.
double Now();
/// Real time since the start. It runs on through stalls and pauses.
double Real();
std::int64_t FrameCount();

/// Unix time.
double Wall();
void MoveWallClock(double seconds);

/// At 0 game time stands still, while frames go on so that transfers can finish.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

}  // namespace Marbeck::Platform::Time

#pragma once

#include "platform/core/runtime.h"

namespace Marbeck {

/// Noon UTC on Wednesday 12 June 2024.
constexpr double kWallClockStart = 1718193600;

/// Fixed clocks and identity, no waiting for the disk, and only errors printed.
inline RuntimeOptions SimulatedRuntime() {
  return {.flushToDisk = false,
          .deviceId = "test-device-0001",
          .wallClockStart = kWallClockStart,
          .printedLogLevel = LogLevel::Error};
}

}  // namespace Marbeck

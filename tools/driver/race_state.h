#pragma once

#include <optional>

#include "platform/core/json.h"

namespace Marbeck {

/// How the player's race stands; nothing outside one.
std::optional<Json> RaceState();

}  // namespace Marbeck

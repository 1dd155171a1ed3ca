#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/fwd.h"

namespace Marbeck::Platform {

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace Marbeck::Platform

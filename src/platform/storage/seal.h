#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Marbeck::Platform {

/// Enciphers and signs with a key bound to this machine and user, so that a copy is useless anywhere else.
std::optional<std::string> Seal(std::string_view plain);

/// Nothing for bytes that were changed or sealed elsewhere.
std::optional<std::string> Unseal(std::string_view sealed);

}  // namespace Marbeck::Platform

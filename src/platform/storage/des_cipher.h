#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/fwd.h"

namespace Marbeck::Platform {

/// A DES key or initialisation vector.
using DesBlock = std::array<std::uint8_t, 8>;

/// Reads exactly sixteen hexadecimal digits.
std::optional<DesBlock> ParseDesBlock(std::string_view hex);

// CBC mode with PKCS7 padding.
std::optional<std::string> DesEncrypt(std::string_view plain, const DesBlock& key, const DesBlock& iv);
std::optional<std::string> DesDecrypt(std::string_view cipher, const DesBlock& key, const DesBlock& iv);

}  // namespace Marbeck::Platform

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/fwd.h"

namespace Marbeck::Platform {

// The parsers allow surrounding white space and a sign, and refuse what doesn't fit the type. No locale is consulted.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

/// At most seven significant digits and no trailing zeros: "600", "5.99".
std::string FormatFloat(float value);

/// "120,000".
std::string FormatGrouped(std::int64_t value);

/// "True" or "False".
std::string FormatBool(bool value);

/// The nearest 32-bit integer, for sums and products that must not wrap around.
int SaturateToInt(std::int64_t value);

}  // namespace Marbeck::Platform

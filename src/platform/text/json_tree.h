#pragma once

#include <string>
#include <string_view>

#include "platform/core/json.h"

/// The JSON dialect of the save file, the cloud copy and the stored configurations.
namespace Marbeck::Platform::JsonTree {

/// Null for malformed text. A number with a point is a 32-bit float; any other is a 32-bit integer, or 0 when it is
/// too large or has an exponent. Unknown escapes are dropped.
Json Read(std::string_view text);

/// Compact, in key order, ASCII only, with floats in the shortest form that reads back the same.
std::string Write(const Json& value);

/// What parsers of loosely typed values look at: a string itself, "True" or "False", a number's digits, "" for null.
std::string TextOf(const Json& value);

}  // namespace Marbeck::Platform::JsonTree

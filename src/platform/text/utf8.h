#pragma once

#include <string>
#include <string_view>

namespace Marbeck::Platform {

/// Removes the first character from a non-empty text and returns it. What is malformed reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace Marbeck::Platform

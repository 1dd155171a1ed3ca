#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/fwd.h"

namespace Marbeck::Platform {

/// Empty pieces are kept, so an empty text gives one empty piece. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Changes the ASCII letters only.
std::string ToLower(std::string_view text);

/// Turns every character of a UTF-8 text that is not an ASCII letter or digit into one "_".
std::string UnderscoreSymbols(std::string_view text);

/// A 64-bit digest of the bytes, the same on every machine and in every version, for names and fingerprints.
std::uint64_t Fnv1a(std::string_view text);

}  // namespace Marbeck::Platform

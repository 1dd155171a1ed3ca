#pragma once

#include <string>
#include <string_view>

namespace Marbeck::ScriptsUI {

/// Breaks a one-line description in two: after its first sentence or else, if it is long, near its middle.
std::string FormatHeroDescriptionText(std::string_view description);

}  // namespace Marbeck::ScriptsUI

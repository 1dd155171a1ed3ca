#pragma once

#include <string>
#include <string_view>

#include "data/namespaces.h"

namespace Marbeck::ScriptsUI {

/// Minutes, seconds and hundredths: 75.5 gives "1:15:50". A time below zero reads as zero.
std::string SecondsToTimeStr(float sec);
/// Seconds and hundredths: 75.5 gives "75:50".
std::string SecondsAndHundredths(float sec);
std::string_view RankSuffix(int place);

}  // namespace Marbeck::ScriptsUI

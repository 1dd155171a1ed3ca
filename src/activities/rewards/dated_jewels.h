#pragma once

#include <string>
#include <string_view>

#include "data/namespaces.h"

namespace Marbeck::ScriptsUIScene {

/// The business number of a wallet grant that can be earned once a day: its detail is today's date and `occasion`.
std::string DatedBizNo(std::string_view prefix, std::string_view occasion);

/// Where jewels that can be earned once a day come from.
struct JewelSource {
  /// For the log.
  std::string_view name;
  std::string_view bizPrefix;
  std::string_view subject;
};

/// Asks the wallet for the jewels. False, with a warning, when nobody is logged in.
bool GrantDatedJewels(const JewelSource& source, int count, std::string_view occasion);

}  // namespace Marbeck::ScriptsUIScene

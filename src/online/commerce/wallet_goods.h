#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "data/namespaces.h"
#include "platform/core/json.h"

namespace Marbeck::ScriptsPublic {

/// Who gives what a spend of jewels bought, by the kind named in its goods. A spend can be answered after its box
/// has gone, or after a restart: then the giver of its kind gives it, or, where none is left, the jewels come back.
class WalletGoods {
 public:
  /// Gives the goods into the profile, and is false where they can no longer be given.
  using Giver = std::function<bool(const Json& goods)>;

  /// Replaces the kind's giver. One with an `owner` lapses with it, as a race's does when the race is over.
  static void Register(std::string kind, Giver giver, const Referable* owner = nullptr);
  /// False when nobody gives that kind, or its giver can't.
  static bool Give(const Json& goods);
  /// A number that names one purchase and no other, on any device of the account: never the clock's.
  static std::string NewPurchaseNumber();
};

}  // namespace Marbeck::ScriptsPublic

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/enums.h"
#include "data/namespaces.h"

namespace Marbeck::ScriptsPublic {

/// Grants rewards: jewels through the server's wallet, everything else straight into the profile.
class VelmoraWalletItem {
 public:
  static void AddItem(ItemType itemType, int amount, std::string_view source, std::string_view detail);
  static void AddJewel(int amount, std::string_view source, std::string_view detail);
};

/// Spends jewels through the server's wallet, one spend at a time.
class VelmoraWalletSpend {
 public:
  /// True when the spend succeeded at once or was started. While another runs it gives false and calls neither action.
  /// The actions are skipped once `owner` is gone; pass none, and capture handles, to grant even after a scene change.
  /// `onShort`, if given, runs in place of `onFail` when the server refuses for its balance, which the local count
  /// need not have shown.
  static bool SpendJewel(int amount, std::string subject, std::string_view bizDetail, const Referable* owner,
                         std::function<void()> onSuccess, std::function<void()> onFail = {},
                         std::function<void()> onShort = {});
};

}  // namespace Marbeck::ScriptsPublic

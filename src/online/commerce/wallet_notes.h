#pragma once

#include <string>
#include <vector>

#include "online/commerce/pending_wallet_changes.h"

namespace Marbeck::ScriptsPublic {

/// What the wallet writes into the open profile's file, so that it reaches the disk in the same write as the
/// progress it goes with: grants owed for that progress, and the spends whose goods that progress already holds.
class WalletNotes {
 public:
  /// Notes a grant; it reaches the disk with the profile's next save, and the wallet's list after that.
  static void Owe(const std::string& account, const WalletChange& grant);
  /// Moves the owed grants into the wallet's list, then forgets them.
  static void KeepOwed();

  static void NotePaid(const std::string& bizNo);
  static bool IsPaid(const std::string& bizNo);
  /// Forgets the paid spends of the account that the wallet's list no longer holds, once its file says so too.
  static void ForgetPaidExcept(const PendingWalletChanges& list, const std::string& account);
};

}  // namespace Marbeck::ScriptsPublic

#pragma once

#include <string>
#include <vector>

#include "online/commerce/pending_wallet_changes.h"

namespace Marbeck::ScriptsPublic {

/// What the wallet writes into the open profile, so that it reaches the disk in the same write as the progress it goes
/// with: grants owed for that progress, kept in the file alone, and the spends whose goods that progress already holds,
/// which travel with the profile wherever it goes.
class WalletNotes {
 public:
  /// Notes a grant; it reaches the disk with the profile's next save, and the wallet's list after that.
  static void Owe(const std::string& account, const WalletChange& grant);
  /// Moves the owed grants into the wallet's list, then forgets them. False, and nothing moved, while either the
  /// profile's last save or the list's own write failed: a grant goes out only once both files hold it.
  static bool KeepOwed();

  static bool IsOwed(const std::string& bizNo);

  static void NotePaid(const std::string& bizNo);
  static bool IsPaid(const std::string& bizNo);
  /// Forgets the paid spends of the account that the wallet's list no longer holds, once its file says so too.
  static void ForgetPaidExcept(const PendingWalletChanges& list, const std::string& account);
};

}  // namespace Marbeck::ScriptsPublic

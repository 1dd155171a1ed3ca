#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/namespaces.h"

namespace Marbeck::ScriptsPublic {

/// One grant of jewels, as the wallet is asked for it.
struct WalletGrant {
  std::string bizNo;
  int amount = 0;
  std::string subject;
};

/// The wallet grants of each account that the server hasn't yet answered, kept in a file of their own across restarts,
/// so that they can be sent again with the same business numbers, which the server applies once each.
class PendingWalletGrants {
 public:
  PendingWalletGrants();

  /// Keeps the grant before it is sent; a business number already kept is kept once.
  void NoteSending(const std::string& account, const WalletGrant& grant);
  /// The answer has come, or none will: an unsettled grant stays kept for a later try.
  void NoteAnswered(const std::string& account, const std::string& bizNo, bool settled);
  /// Those of the account that no request is carrying now, the oldest first.
  std::vector<WalletGrant> Waiting(const std::string& account) const;

 private:
  void Save() const;

  std::map<std::string, std::vector<WalletGrant>, std::less<>> byAccount_;
  std::set<std::string, std::less<>> sending_;
};

}  // namespace Marbeck::ScriptsPublic

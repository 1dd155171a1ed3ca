#pragma once

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/namespaces.h"
#include "platform/core/json.h"

namespace Marbeck::ScriptsPublic {

/// One change of the wallet, as the wallet is asked for it.
struct WalletChange {
  enum class Action { Grant, Spend };

  std::string bizNo;
  int amount = 0;
  std::string subject;
  Action action = Action::Grant;
  /// A spend's offer: while the spend has no answer, the offer's next purchase sends it again instead.
  std::string offer;
  /// What a spend buys, in the words of whoever gives it: {"kind": ..., ...}.
  Json goods;

  std::string_view ServerAction() const { return action == Action::Grant ? "add" : "deduct"; }
};

/// The wallet changes of each account that no answer has settled, kept in a file of their own across restarts, so
/// that they can be sent again with the same business numbers, which the server applies once each.
class PendingWalletChanges {
 public:
  /// The most a wallet holds, and so the most that one change can move.
  static constexpr int kLargestAmount = std::numeric_limits<std::int32_t>::max();

  PendingWalletChanges();

  /// Keeps the change before it is sent; a business number already kept is kept once. False, and nothing kept, for an
  /// amount that no wallet could take, or when the file can't be written: a change that isn't written down is never
  /// sent. While writes are held, the guard's end writes it.
  bool Keep(const std::string& account, const WalletChange& change);
  /// An answer has settled it: it applied, or the server refused it.
  void Drop(const std::string& account, const std::string& bizNo);
  /// The account's kept spend for that offer.
  std::optional<WalletChange> SpendOf(const std::string& account, std::string_view offer) const;
  /// The account's kept changes, the oldest first.
  std::vector<WalletChange> Kept(const std::string& account) const;
  bool IsKept(const std::string& account, std::string_view bizNo) const;
  /// While the returned guard lives, the file is written only once, when it goes.
  [[nodiscard]] std::shared_ptr<void> HoldWrites();
  /// The file holds what the list holds.
  bool IsWritten() const { return isWritten_; }

 private:
  void Save();

  std::map<std::string, std::vector<WalletChange>, std::less<>> byAccount_;
  int heldWrites_ = 0;
  bool isWriteAsked_ = false;
  bool isWritten_ = true;
  // A guard can outlive the list, in a routine that the app's end destroys.
  std::shared_ptr<int> life_ = std::make_shared<int>();
};

}  // namespace Marbeck::ScriptsPublic

/*
 * Keeps a list of wallet changes per account in memory and mirrors the whole of it to one JSON
 * file. The constructor loads the file, Keep and Drop edit the list, and both end in Save, which
 * rewrites the file from scratch. Guards from HoldWrites postpone that write until the last of
 * them goes. An account is in the map only while it has at least one change.
 */
#include "online/commerce/pending_wallet_changes.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace Marbeck::ScriptsPublic {
namespace {

// The session's token is never part of it: a change is sent with whatever session the account has then. Its name
// is older than the spends in it, which files written before them lack.
constexpr std::string_view kFileName = "WalletGrants.json";

// Takes 64 bits so that a stored amount can be judged before it is narrowed to int.
bool IsMovable(std::int64_t amount) {
  return amount > 0 && amount <= PendingWalletChanges::kLargestAmount;
}

std::string TextIn(const Json& item, std::string_view key) {
  return item[key].IsString() ? item[key].AsString() : "";
}

std::optional<WalletChange> ChangeIn(const Json& item) {
  const std::int64_t amount = item["amount"].IsInt() ? item["amount"].AsInt64() : 0;
  // The clamp only makes the cast fit; the check below uses the unclamped amount. A stored
  // 3000000000 becomes 2147483647 here, yet the item is still dropped.
  WalletChange change{
      .bizNo = TextIn(item, "biz_no"),
      .amount = static_cast<int>(std::clamp<std::int64_t>(amount, 0, PendingWalletChanges::kLargestAmount)),
      .subject = TextIn(item, "subject"),
      .action = TextIn(item, "action") == "deduct" ? WalletChange::Action::Spend : WalletChange::Action::Grant,
      .offer = TextIn(item, "offer"),
      .goods = item["goods"]};
  if (change.bizNo.empty() || !IsMovable(amount)) {
    Log::Warning("[VelmoraPayment] A kept wallet change that can't be sent is dropped. bizNo={:?} amount={}",
                 change.bizNo, amount);
    return std::nullopt;
  }
  return change;
}

Json ItemOf(const WalletChange& change) {
  Json item = Json::MakeObject({{"biz_no", change.bizNo}, {"amount", change.amount}, {"subject", change.subject}});
  // A grant is written without an action, and ChangeIn reads a missing action as a grant, so both
  // kinds survive a round trip.
  if (change.action == WalletChange::Action::Grant) return item;
  item.Set("action", std::string(change.ServerAction()));
  item.Set("offer", change.offer);
  item.Set("goods", change.goods);
  return item;
}

}  // namespace

PendingWalletChanges::PendingWalletChanges() {
  if (!DataFolder::Exists(kFileName)) return;
  const auto stored = Json::Parse(DataFolder::Read(kFileName).value_or(""));
  // A file that doesn't parse to an object is set aside before the list is used, since the next
  // Save replaces whatever has this name.
  if (!stored || !stored->IsObject()) {
    DataFolder::SetAside(kFileName);
    return;
  }
  for (const auto& [account, list] : stored->Members()) {
    std::vector<WalletChange> changes;
    for (const Json& item : list.Items()) {
      if (auto change = ChangeIn(item)) changes.push_back(*std::move(change));
    }
    if (!changes.empty()) byAccount_[account] = std::move(changes);
  }
}

bool PendingWalletChanges::Keep(const std::string& account, const WalletChange& change) {
  if (!IsMovable(change.amount) || change.bizNo.empty()) {
    Log::Warning("[VelmoraPayment] A wallet change that no wallet could take is refused. bizNo={:?} amount={}",
                 change.bizNo, change.amount);
    return false;
  }
  // A repeated business number succeeds without touching the list or the file, so the details kept
  // first stay.
  if (IsKept(account, change.bizNo)) return true;
  byAccount_[account].push_back(change);
  Save();
  // While writes are held, true means only that the change is in the list; whether it reached the
  // file is known from IsWritten once the last guard has gone.
  if (heldWrites_ > 0 || isWritten_) return true;
  // The write failed, so the change is taken out again and the list doesn't promise what a restart
  // would lose.
  Drop(account, change.bizNo);
  return false;
}

void PendingWalletChanges::Drop(const std::string& account, const std::string& bizNo) {
  const auto changes = byAccount_.find(account);
  if (changes == byAccount_.end()) return;
  // An unknown business number changes nothing, so the file isn't rewritten for it.
  if (std::erase_if(changes->second, [&](const WalletChange& kept) { return kept.bizNo == bizNo; }) == 0) return;
  if (changes->second.empty()) byAccount_.erase(changes);
  Save();
}

std::optional<WalletChange> PendingWalletChanges::SpendOf(const std::string& account, std::string_view offer) const {
  const auto changes = byAccount_.find(account);
  if (changes == byAccount_.end()) return std::nullopt;
  for (const WalletChange& change : changes->second) {
    if (change.action == WalletChange::Action::Spend && change.offer == offer) return change;
  }
  return std::nullopt;
}

std::vector<WalletChange> PendingWalletChanges::Kept(const std::string& account) const {
  const auto changes = byAccount_.find(account);
  return changes == byAccount_.end() ? std::vector<WalletChange>{} : changes->second;
}

bool PendingWalletChanges::IsKept(const std::string& account, std::string_view bizNo) const {
  const auto changes = byAccount_.find(account);
  return changes != byAccount_.end() &&
         std::ranges::any_of(changes->second, [&](const WalletChange& kept) { return kept.bizNo == bizNo; });
}

// The pointer is null, but a shared_ptr runs its deleter all the same when its last copy goes.
// Guards may overlap: with two alive and three changes kept, the count falls from 2 to 0 and the
// file is written once.
std::shared_ptr<void> PendingWalletChanges::HoldWrites() {
  ++heldWrites_;
  return std::shared_ptr<void>(nullptr, [this, life = std::weak_ptr(life_)](void*) {
    // Checked before any member is touched, because `this` is gone once life_ has expired.
    if (life.expired()) return;
    if (--heldWrites_ == 0 && std::exchange(isWriteAsked_, false)) Save();
  });
}

void PendingWalletChanges::Save() {
  // Cleared before the early return, so IsWritten is false for as long as a postponed write is
  // due.
  isWritten_ = false;
  if (heldWrites_ > 0) {
    isWriteAsked_ = true;
    return;
  }
  Json stored = Json::MakeObject();
  for (const auto& [account, changes] : byAccount_) {
    Json list = Json::Array{};
    for (const WalletChange& change : changes) list.EditItems().push_back(ItemOf(change));
    stored.Set(account, std::move(list));
  }
  isWritten_ = DataFolder::Replace(kFileName, stored.Dump());
  if (!isWritten_) Log::Warning("[VelmoraPayment] Kept wallet changes not stored.");
}

}  // namespace Marbeck::ScriptsPublic

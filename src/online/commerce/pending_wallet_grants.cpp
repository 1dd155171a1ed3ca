/*
 * Remembers each account's wallet grants until an answer settles them, and tells which of them may
 * be sent now. The grants are mirrored to a JSON file, while the business numbers being sent live
 * only in memory, so after a restart every loaded grant counts as waiting. A sender calls
 * NoteSending before the request and NoteAnswered after it; Waiting lists what is left to send
 * again.
 */
#include "online/commerce/pending_wallet_grants.h"

#include <algorithm>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace Marbeck::ScriptsPublic {
namespace {

// The session's token is never part of it: a grant is sent with whatever session the account has then.
constexpr std::string_view kFileName = "WalletGrants.json";

std::vector<WalletGrant> GrantsIn(const Json& list) {
  std::vector<WalletGrant> grants;
  for (const Json& item : list.Items()) {
    WalletGrant grant{.bizNo = item["biz_no"].IsString() ? item["biz_no"].AsString() : "",
                      .amount = item["amount"].AsInt(),
                      .subject = item["subject"].IsString() ? item["subject"].AsString() : ""};
    // Items without a business number or with an amount of zero or less are skipped, and the next
    // Save leaves them out of the file.
    if (!grant.bizNo.empty() && grant.amount > 0) grants.push_back(std::move(grant));
  }
  return grants;
}

Json ListOf(const std::vector<WalletGrant>& grants) {
  Json list = Json::Array{};
  for (const WalletGrant& grant : grants) {
    list.EditItems().push_back(
        Json::MakeObject({{"biz_no", grant.bizNo}, {"amount", grant.amount}, {"subject", grant.subject}}));
  }
  return list;
}

}  // namespace

PendingWalletGrants::PendingWalletGrants() {
  if (!DataFolder::Exists(kFileName)) return;
  const auto stored = Json::Parse(DataFolder::Read(kFileName).value_or(""));
  if (!stored || !stored->IsObject()) {
    DataFolder::SetAside(kFileName);
    return;
  }
  for (const auto& [account, list] : stored->Members()) {
    // Accounts with no usable grant get no entry, which matches how NoteAnswered removes an
    // emptied one.
    if (auto grants = GrantsIn(list); !grants.empty()) byAccount_[account] = std::move(grants);
  }
}

void PendingWalletGrants::NoteSending(const std::string& account, const WalletGrant& grant) {
  // Marked before the duplicate check, so that sending a kept grant again hides it from Waiting
  // without adding it twice.
  sending_.insert(grant.bizNo);
  std::vector<WalletGrant>& grants = byAccount_[account];
  if (std::ranges::any_of(grants, [&](const WalletGrant& kept) { return kept.bizNo == grant.bizNo; })) return;
  grants.push_back(grant);
  Save();
}

void PendingWalletGrants::NoteAnswered(const std::string& account, const std::string& bizNo, bool settled) {
  // The mark goes whatever the answer was. An unsettled grant stays in the list and Waiting
  // returns it again; a settled one is removed below.
  sending_.erase(bizNo);
  if (!settled) return;
  const auto grants = byAccount_.find(account);
  if (grants == byAccount_.end()) return;
  if (std::erase_if(grants->second, [&](const WalletGrant& kept) { return kept.bizNo == bizNo; }) == 0) return;
  if (grants->second.empty()) byAccount_.erase(grants);
  Save();
}

std::vector<WalletGrant> PendingWalletGrants::Waiting(const std::string& account) const {
  std::vector<WalletGrant> waiting;
  const auto grants = byAccount_.find(account);
  if (grants == byAccount_.end()) return waiting;
  // With grants A and B kept and A being sent, only B is returned, so a grant isn't sent twice at
  // the same time.
  std::ranges::copy_if(grants->second, std::back_inserter(waiting),
                       [&](const WalletGrant& grant) { return !sending_.contains(grant.bizNo); });
  return waiting;
}

void PendingWalletGrants::Save() const {
  Json stored = Json::MakeObject();
  for (const auto& [account, grants] : byAccount_) stored.Set(account, ListOf(grants));
  // A failed write is only logged: the grants stay in memory, and the next Save tries the whole
  // list again.
  if (!DataFolder::Replace(kFileName, stored.Dump())) Log::Warning("[VelmoraPayment] Kept wallet grants not stored.");
}

}  // namespace Marbeck::ScriptsPublic

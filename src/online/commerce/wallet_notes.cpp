/*
 * Keeps two lists in the open profile: grants still owed, in the device notes, and the numbers of
 * spends whose goods were given, in a profile property. A grant goes in through `Owe` and leaves
 * through `KeepOwed`, which first gets it written into the wallet's list. A paid mark is set by
 * `NotePaid`, asked for by `IsPaid`, and dropped by `ForgetPaidExcept` once the list has let go of
 * the spend.
 */
#include "online/commerce/wallet_notes.h"

#include <algorithm>

#include "data/profile/player_data.h"
#include "platform/core/service.h"

namespace Marbeck::ScriptsPublic {
namespace {

constexpr std::string_view kOwed = "OwedJewels";
constexpr std::string_view kPaid = "PaidSpends";

// Replaces whatever isn't an array with an empty one, so callers can append straight into the
// notes.
Json& ListOf(std::string_view name) {
  Json& notes = PlayerData::Instance().DeviceNotes();
  if (!notes[name].IsArray()) notes.Set(name, Json::Array{});
  return *notes.Find(name);
}

std::string Text(const Json& item, std::string_view key) {
  return item[key].IsString() ? item[key].AsString() : "";
}

// In the profile itself, so that a copy of it from the cloud carries the mark with the goods it holds.
Json::Array PaidSpends() {
  const Json paid = PlayerData::Instance().GetProperty(kPaid);
  return paid.IsArray() ? paid.Items() : Json::Array{};
}

}  // namespace

void WalletNotes::Owe(const std::string& account, const WalletChange& grant) {
  ListOf(kOwed).EditItems().push_back(Json::MakeObject(
      {{"account", account}, {"biz_no", grant.bizNo}, {"amount", grant.amount}, {"subject", grant.subject}}));
  PlayerData::Instance().SaveLocalDataOnly();
}

bool WalletNotes::KeepOwed() {
  const Json* found = PlayerData::Instance().DeviceNotes().Find(kOwed);
  if (!found || !found->IsArray() || found->Items().empty()) return true;
  if (!PlayerData::Instance().IsSaved()) return false;
  const Json owed = *found;
  PendingWalletChanges& kept = Service<PendingWalletChanges>();
  {
    // Held for the loop only, so that the grants share one write; the block ends before
    // `IsWritten` is asked.
    const auto oneWrite = kept.HoldWrites();
    for (const Json& item : owed.Items()) {
      kept.Keep(Text(item, "account"),
                {.bizNo = Text(item, "biz_no"), .amount = item["amount"].AsInt(), .subject = Text(item, "subject")});
    }
  }
  if (!kept.IsWritten()) return false;
  // Erased only now that the list's file holds the grants. A stop before the save leaves them in
  // both files under the same numbers, never in neither.
  PlayerData::Instance().DeviceNotes().Erase(kOwed);
  PlayerData::Instance().SaveLocalDataOnly();
  return true;
}

bool WalletNotes::IsOwed(const std::string& bizNo) {
  const Json* owed = PlayerData::Instance().DeviceNotes().Find(kOwed);
  return owed && owed->IsArray() &&
         std::ranges::any_of(owed->Items(), [&](const Json& item) { return item["biz_no"] == Json(bizNo); });
}

void WalletNotes::NotePaid(const std::string& bizNo) {
  Json::Array paid = PaidSpends();
  paid.push_back(bizNo);
  PlayerData::Instance().SetProperty(kPaid, std::move(paid));
  PlayerData::Instance().SaveLocalDataOnly();
}

bool WalletNotes::IsPaid(const std::string& bizNo) {
  return std::ranges::count(PaidSpends(), Json(bizNo)) > 0;
}

void WalletNotes::ForgetPaidExcept(const PendingWalletChanges& list, const std::string& account) {
  // Until the list's file no longer holds a spend, its mark is what keeps it from being given twice.
  if (!list.IsWritten()) return;
  Json::Array paid = PaidSpends();
  // With marks A and B and only B still in the list, A is dropped. When nothing is dropped, the
  // save is skipped.
  if (std::erase_if(
          paid, [&](const Json& bizNo) { return !bizNo.IsString() || !list.IsKept(account, bizNo.AsString()); }) == 0) {
    return;
  }
  PlayerData::Instance().SetProperty(kPaid, std::move(paid));
  PlayerData::Instance().SaveLocalDataOnly();
}

}  // namespace Marbeck::ScriptsPublic

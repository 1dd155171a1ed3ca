#include "online/commerce/wallet_notes.h"

#include <algorithm>

#include "data/profile/player_data.h"
#include "platform/core/service.h"

namespace Marbeck::ScriptsPublic {
namespace {

constexpr std::string_view kOwed = "OwedJewels";
constexpr std::string_view kPaid = "PaidSpends";

Json& ListOf(std::string_view name) {
  Json& notes = PlayerData::Instance().DeviceNotes();
  if (!notes[name].IsArray()) notes.Set(name, Json::Array{});
  return *notes.Find(name);
}

void Forget(std::string_view name, const std::function<bool(const Json&)>& isForgotten) {
  Json& list = ListOf(name);
  if (std::erase_if(list.EditItems(), isForgotten) == 0) return;
  if (list.Items().empty()) PlayerData::Instance().DeviceNotes().Erase(name);
  PlayerData::Instance().SaveLocalDataOnly();
}

std::string Text(const Json& item, std::string_view key) {
  return item[key].IsString() ? item[key].AsString() : "";
}

}  // namespace

void WalletNotes::Owe(const std::string& account, const WalletChange& grant) {
  ListOf(kOwed).EditItems().push_back(Json::MakeObject(
      {{"account", account}, {"biz_no", grant.bizNo}, {"amount", grant.amount}, {"subject", grant.subject}}));
  PlayerData::Instance().SaveLocalDataOnly();
}

void WalletNotes::KeepOwed() {
  const Json owed = ListOf(kOwed);
  if (owed.Items().empty()) return;
  {
    PendingWalletChanges& kept = Service<PendingWalletChanges>();
    const auto oneWrite = kept.HoldWrites();
    for (const Json& item : owed.Items()) {
      kept.Keep(Text(item, "account"),
                {.bizNo = Text(item, "biz_no"), .amount = item["amount"].AsInt(), .subject = Text(item, "subject")});
    }
  }
  Forget(kOwed, [](const Json&) { return true; });
}

void WalletNotes::NotePaid(const std::string& bizNo) {
  ListOf(kPaid).EditItems().push_back(bizNo);
  PlayerData::Instance().SaveLocalDataOnly();
}

bool WalletNotes::IsPaid(const std::string& bizNo) {
  return std::ranges::count(ListOf(kPaid).Items(), Json(bizNo)) > 0;
}

void WalletNotes::ForgetPaidExcept(const PendingWalletChanges& list, const std::string& account) {
  // Until the list's file no longer holds a spend, its note is what keeps it from being given twice.
  if (!list.IsWritten()) return;
  const std::vector<WalletChange> kept = list.Kept(account);
  Forget(kPaid, [&](const Json& bizNo) {
    return std::ranges::none_of(kept, [&](const WalletChange& change) { return Json(change.bizNo) == bizNo; });
  });
}

}  // namespace Marbeck::ScriptsPublic

#include "online/commerce/velmora_wallet.h"

#include <cstdint>

#include "data/profile/player_data.h"
#include "online/account/velmora_auth_session.h"
#include "online/commerce/velmora_payment_client.h"
#include "online/owned_callback.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/text/date_time.h"

namespace Marbeck::ScriptsPublic {
namespace {

/// The server's error code for a spend beyond its balance.
constexpr std::string_view kShortOfJewels = "insufficient_balance";

/// The flag that allows one spend at a time.
struct Spending {
  bool isSpending = false;
};

std::string UtcTicks() {
  const auto sinceUnixEpoch = static_cast<std::int64_t>(Time::Wall() * DateTime::kTicksPerSecond);
  return std::to_string(DateTime(1970, 1, 1).Ticks() + sinceUnixEpoch);
}

void Deduct(int amount, const std::string& subject, std::string_view bizDetail, std::function<void()> onSuccess,
            std::function<void()> onFail, std::function<void()> onShort) {
  const std::string detail = (bizDetail.empty() ? UtcTicks() : std::string(bizDetail)) + "_" + UtcTicks();
  const auto finish = [=](const WalletChangeAnswer& answer) {
    Service<Spending>().isSpending = false;
    if (answer.refusal == kShortOfJewels && onShort) return onShort();
    if (!answer.balance) return onFail();
    Log::Info("[VelmoraPayment] Jewel spend success. amount={} balance={} subject={}", amount, *answer.balance,
              subject);
    onSuccess();
  };
  Service<Spending>().isSpending = true;
  VelmoraPaymentClient::GetOrCreate().ChangeWalletWithAnswer(
      "deduct", amount, VelmoraPaymentClient::BuildWalletBizNo("DEDUCT", detail), subject, nullptr, finish);
}

}  // namespace

void VelmoraWalletItem::AddItem(ItemType itemType, int amount, std::string_view source, std::string_view detail) {
  if (itemType == ItemType::Jewel) {
    AddJewel(amount, source, detail);
  } else {
    PlayerData::Instance().AddItemNum(itemType, amount);
  }
}

void VelmoraWalletItem::AddJewel(int amount, std::string_view source, std::string_view detail) {
  if (amount <= 0) return;
  if (!VelmoraAuthSession::HasStoredSession()) {
    Log::Warning("[VelmoraPayment] Jewel add skipped because login session is missing. source={} amount={}", source,
                 amount);
    return;
  }
  const std::string bizNo = VelmoraPaymentClient::BuildWalletBizNo(
      "ADD", fmt::format("{}_{}_{}", source.empty() ? "ADD" : source, detail, UtcTicks()));
  VelmoraPaymentClient::GetOrCreate().ChangeWalletToLocal("add", amount, bizNo, std::string(source));
}

bool VelmoraWalletSpend::SpendJewel(int amount, std::string subject, std::string_view bizDetail, const Referable* owner,
                                    std::function<void()> onSuccess, std::function<void()> onFail,
                                    std::function<void()> onShort) {
  const auto succeed = OwnedBy(owner, std::move(onSuccess));
  const auto fail = OwnedBy(owner, std::move(onFail));
  const auto beShort = onShort ? OwnedBy(owner, std::move(onShort)) : nullptr;
  if (amount <= 0) {
    succeed();
    return true;
  }
  if (!VelmoraAuthSession::HasStoredSession()) {
    Log::Warning("[VelmoraPayment] Cannot spend jewel without login session.");
    fail();
    return false;
  }
  if (Service<Spending>().isSpending) {
    Log::Info("[VelmoraPayment] Jewel spend ignored because another wallet change request is active.");
    return false;
  }
  Deduct(amount, subject, bizDetail, succeed, fail, beShort);
  return true;
}

}  // namespace Marbeck::ScriptsPublic

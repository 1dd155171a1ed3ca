/*
 * Routes jewel rewards and purchases to the payment client, which settles them with the server,
 * while other items go straight into the profile. Grants get a business number built from their
 * source and occasion; spends are sent without one, with their offer and goods attached. The
 * outcome of a paid spend arrives later in `finish`, which picks one of the caller's actions.
 */
#include "online/commerce/velmora_wallet.h"

#include "data/profile/player_data.h"
#include "online/account/velmora_auth_session.h"
#include "online/commerce/velmora_payment_client.h"
#include "online/commerce/wallet_goods.h"
#include "online/owned_callback.h"
#include "platform/core/log.h"

namespace Marbeck::ScriptsPublic {
namespace {

/// The server's error code for a spend beyond its balance.
constexpr std::string_view kShortOfJewels = "insufficient_balance";

}  // namespace

void VelmoraWalletItem::AddItem(ItemType itemType, int amount, std::string_view source, std::string_view occasion) {
  if (itemType == ItemType::Jewel) {
    AddJewel(amount, source, occasion);
  } else {
    PlayerData::Instance().AddItemNum(itemType, amount);
  }
}

void VelmoraWalletItem::AddJewel(int amount, std::string_view source, std::string_view occasion) {
  if (amount <= 0) return;
  if (!VelmoraAuthSession::HasStoredSession()) {
    Log::Warning("[VelmoraPayment] Jewel add skipped because login session is missing. source={} amount={}", source,
                 amount);
    return;
  }
  // Source "daily" with occasion "3" gives the detail "daily_3" on each call, so a repeated grant
  // carries the same number.
  const std::string bizNo =
      VelmoraPaymentClient::BuildWalletBizNo("ADD", fmt::format("{}_{}", source.empty() ? "ADD" : source, occasion));
  VelmoraPaymentClient::GetOrCreate().ChangeWalletToLocal("add", amount, bizNo, std::string(source));
}

bool VelmoraWalletSpend::SpendJewel(int amount, std::string subject, std::string_view offer, const Referable* owner,
                                    std::function<void()> onSuccess, std::function<void()> onFail,
                                    std::function<void()> onShort, Json goods) {
  const auto succeed = OwnedBy(owner, std::move(onSuccess));
  const auto fail = OwnedBy(owner, std::move(onFail));
  const auto beShort = onShort ? OwnedBy(owner, std::move(onShort)) : nullptr;
  // A free offer needs neither session nor server: its goods are given here, and if nobody can
  // give them the spend fails.
  if (amount <= 0) {
    if (!goods.IsNull() && !WalletGoods::Give(goods)) return fail(), false;
    succeed();
    return true;
  }
  if (!VelmoraAuthSession::HasStoredSession()) {
    Log::Warning("[VelmoraPayment] Cannot spend jewel without login session.");
    fail();
    return false;
  }
  const auto finish = [=](const WalletChangeAnswer& answer) {
    if (answer.refusal == kShortOfJewels && beShort) return beShort();
    // A refunded spend can carry a balance too, so the balance alone doesn't prove success.
    if (!answer.balance || answer.isRefunded) return fail();
    Log::Info("[VelmoraPayment] Jewel spend success. amount={} balance={} subject={}", amount, *answer.balance,
              subject);
    succeed();
  };
  // No owner is passed, as the actions are already tied to theirs; `finish` then still runs and
  // logs when the owner is gone.
  VelmoraPaymentClient::GetOrCreate().Change({.amount = amount,
                                              .subject = subject,
                                              .action = WalletChange::Action::Spend,
                                              .offer = offer.empty() ? subject : std::string(offer),
                                              .goods = std::move(goods)},
                                             nullptr, finish);
  return true;
}

}  // namespace Marbeck::ScriptsPublic

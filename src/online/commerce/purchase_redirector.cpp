/*
 * Starts cash purchases and keeps them to one checkout at a time. Each public call runs a
 * coroutine on the payment client, which claims the checkout session, awaits the creation of the
 * payment and hands the result to Proceed. On success the page opens and a wallet poll starts,
 * whose end frees the session; on failure Proceed frees it at once.
 */
#include "online/commerce/purchase_redirector.h"

#include "online/commerce/velmora_payment_client.h"
#include "online/commerce/velmora_payment_web_view.h"
#include "online/owned_callback.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"

namespace Marbeck::ScriptsPublic {
namespace {

// After a true return the caller must reach Proceed, or the session stays claimed and later
// purchases are ignored.
bool BeginCheckout(std::string_view what, std::string_view entry) {
  if (VelmoraPaymentClient::TryBeginCheckoutSession()) return true;
  Log::Info("[VelmoraPayment] Purchase ignored because checkout is already active. {} entry={}", what, entry);
  return false;
}

/// Opens the page of a payment that was created, or ends the checkout.
void Proceed(const VelmoraPaymentResult& result, std::string_view openingLine, std::string_view failureLine) {
  if (!result.Success) {
    Log::Warning("[VelmoraPayment] {} error={} message={}", failureLine, result.ErrorCode, result.Message);
    VelmoraPaymentClient::EndCheckoutSession();
    return;
  }
  Log::Info("[VelmoraPayment] {}", openingLine);
  VelmoraPaymentWebView::Instance().Open(result.PayUrl);
  // The session isn't ended here: the poll does that once the balance rises or its 90 seconds run
  // out.
  VelmoraPaymentClient::GetOrCreate().PollWalletBalanceToLocal();
}

// The texts are taken by value because the coroutine outlives the call that passed `entry` as a
// view.
Routine IEPurchase(std::string what, std::string entry, Task<VelmoraPaymentResult> payment) {
  if (!BeginCheckout(what, entry)) co_return;
  Log::Info("[VelmoraPayment] Starting purchase. {} entry={}", what, entry);
  const VelmoraPaymentResult result = co_await payment;
  Proceed(result, "Opening checkout.", "Purchase failed. " + what);
}

Routine IECustomRecharge(std::string amount, std::string entry, PurchaseRedirector::RechargeCallback callback) {
  if (!BeginCheckout("customAmount=" + amount, entry)) {
    // Proceed isn't reached on this path, so the callback must be told here.
    co_return callback(false, "checkout_active", "A checkout is already active.");
  }
  Log::Info("[VelmoraPayment] Starting custom recharge. amount={} entry={}", amount, entry);
  const VelmoraPaymentResult result = co_await VelmoraPaymentClient::GetOrCreate().CreatePaymentByCustomAmount(amount);
  Proceed(result, "Opening custom checkout.", "Custom recharge failed. amount=" + amount);
  // Success means that the payment was created and its page opened, not that anything was paid.
  callback(result.Success, result.ErrorCode, result.Message);
}

}  // namespace

void PurchaseRedirector::OpenCashPurchase(PayType payType, std::string_view entry) {
  auto& client = VelmoraPaymentClient::GetOrCreate();
  client.StartRoutine(
      IEPurchase(fmt::format("payType={}", EnumName(payType)), std::string(entry), client.CreatePayment(payType)));
}

void PurchaseRedirector::OpenCashPurchase(const std::string& productCode, std::string_view entry) {
  auto& client = VelmoraPaymentClient::GetOrCreate();
  client.StartRoutine(
      IEPurchase("productCode=" + productCode, std::string(entry), client.CreatePaymentByProductCode(productCode)));
}

void PurchaseRedirector::OpenCustomRecharge(const std::string& amount, std::string_view entry, const Referable* owner,
                                            RechargeCallback callback) {
  VelmoraPaymentClient::GetOrCreate().StartRoutine(
      IECustomRecharge(amount, std::string(entry), OwnedBy(owner, std::move(callback))));
}

}  // namespace Marbeck::ScriptsPublic

/*
 * Creates a payment on the server and turns whatever comes back into one VelmoraPaymentResult.
 * SendPaymentRequest builds the body from the current session and the purchase, waits for the
 * answer, and picks a reader by whether the request succeeded: one looks for the pay URL, the
 * other for the server's error code and message.
 */
#include "online/commerce/payment_request.h"

#include <fmt/format.h>

#include "online/account/velmora_auth_session.h"
#include "online/backend_request.h"
#include "online/online_settings.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

namespace Marbeck::ScriptsPublic {
namespace {

constexpr const char* CoinPackGroupId = "coin_pack";
constexpr const char* kRequestFailed = "Payment request failed.";

// Only the empty string is skipped: a product purchase with an empty amount sends no "amount" key,
// while an amount of "0" is sent.
std::string WriteBody(const PaymentRequestBody& purchase) {
  const std::pair<std::string_view, std::string> values[] = {{"app_key", AppKey()},
                                                             {"account", VelmoraAuthSession::Account()},
                                                             {"token", VelmoraAuthSession::Token()},
                                                             {"group_id", CoinPackGroupId},
                                                             {"product_id", purchase.product_id},
                                                             {"recharge_mode", purchase.recharge_mode},
                                                             {"amount", purchase.amount},
                                                             {"return_url", ZephyrunPublicInfo::PaymentReturnUrl()}};
  std::vector<std::string> members;
  for (const auto& [name, value] : values) {
    if (value.empty()) continue;
    members.push_back(fmt::format(R"("{}":"{}")", name, EscapeQuotes(value)));
  }
  // The doubled braces are fmt's escape for literal ones, so members a and b come out as {a,b}.
  return fmt::format("{{{}}}", fmt::join(members, ","));
}

VelmoraPaymentResult ReadPayment(const std::string& body) {
  if (body.empty()) return VelmoraPaymentResult::Fail("empty_response", "Payment response is empty.");
  // A body that isn't JSON is read as an empty Json, so it ends in the same failure as an answer
  // without a pay_url.
  const std::string payUrl = Json::Parse(body).value_or(Json())["payment"]["pay_url"].AsString();
  if (!payUrl.empty()) return VelmoraPaymentResult::Ok(payUrl);
  Log::Warning("[VelmoraPayment] Payment response missing pay_url.");
  return VelmoraPaymentResult::Fail("invalid_payment_response", "Payment response is invalid.");
}

VelmoraPaymentResult ReadRefusal(const std::string& body, std::string_view token) {
  const Json answer = Json::Parse(body).value_or(Json());
  // Both texts go into the log and the result, so the token is masked before either is returned.
  const std::string error = HideSecrets(answer["error"].AsString(), token);
  const std::string message = HideSecrets(answer["message"].AsString(), token);
  // Without an error code the server's message is dropped too; with a code but no message, the
  // code is kept beside the fixed text.
  if (error.empty()) return VelmoraPaymentResult::Fail("payment_request_failed", kRequestFailed);
  return VelmoraPaymentResult::Fail(error, message.empty() ? kRequestFailed : message);
}

}  // namespace

Task<VelmoraPaymentResult> SendPaymentRequest(PaymentRequestBody purchase, std::string label) {
  // Taken before the wait: the session may change meanwhile, and the log must be masked with the
  // token that was sent.
  const std::string token = VelmoraAuthSession::Token();
  const HttpResponse response =
      co_await SendWithTimeout(JsonRequest("POST", "/api/v1/payments/client-create", WriteBody(purchase)));
  if (IsRequestOk(response)) {
    VelmoraPaymentResult result = ReadPayment(response.body);
    if (result.Success) Log::Info("[VelmoraPayment] Payment created. {}", label);
    co_return result;
  }
  VelmoraPaymentResult result = ReadRefusal(response.body, token);
  Log::Warning(
      "[VelmoraPayment] Create payment failed. request={} returnUrl={} httpCode={} transportError={} apiError={} "
      "apiMessage={}",
      label, ZephyrunPublicInfo::PaymentReturnUrl(), response.code, HideSecrets(response.error, token),
      result.ErrorCode, result.Message);
  co_return result;
}

}  // namespace Marbeck::ScriptsPublic

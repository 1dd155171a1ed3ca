#include "online/commerce/velmora_payment_client.h"

#include <algorithm>
#include <set>

#include "data/profile/player_data.h"
#include "data/profile/profile_observer.h"
#include "online/account/velmora_auth_client.h"
#include "online/account/velmora_auth_response_parser.h"
#include "online/account/velmora_auth_session.h"
#include "online/backend_request.h"
#include "online/commerce/payment_request.h"
#include "online/commerce/pending_wallet_grants.h"
#include "online/commerce/velmora_product_catalog.h"
#include "online/owned_callback.h"
#include "platform/core/enum_names.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/net/http.h"
#include "platform/storage/preferences.h"
#include "platform/text/strings.h"

namespace Marbeck::ScriptsPublic {
namespace {

constexpr std::string_view ClientObjectName = "VelmoraPaymentClient";
constexpr const char* WalletSyncKeyPrefix = "VelmoraPayment.WalletBalance.";
constexpr ItemType WalletItemType = ItemType::Jewel;
constexpr double WalletPollSeconds = 90;
constexpr float WalletPollIntervalSeconds = 3;
constexpr int kCheckoutFrameRate = 30;
constexpr int kNoBalance = -1;
// An expired login, a request that took too long, too many requests: the same request may pass later.
constexpr int kAskAgainLaterStatuses[] = {401, 408, 429};

/// The flag that allows one checkout at a time.
struct Checkout {
  bool active = false;
};

/// One change of the stored session's wallet.
struct WalletChangeRequestBody {
  std::string ToJson() const {
    return Json::MakeObject({{"app_key", app_key},
                             {"account", account},
                             {"token", token},
                             {"action", action},
                             {"amount", amount},
                             {"biz_no", biz_no},
                             {"subject", subject}})
        .Dump();
  }

  std::string app_key = AppKey();
  std::string account = VelmoraAuthSession::Account();
  std::string token = VelmoraAuthSession::Token();
  std::string action;
  std::string amount;
  std::string biz_no;
  std::string subject;
};

void SetCheckoutActive(bool active) {
  Service<Checkout>().active = active;
  Time::SetTargetFrameRate(kCheckoutFrameRate);
}

VelmoraPaymentResult MissingLogin() {
  return VelmoraPaymentResult::Fail("missing_login", "Please log in before purchase.");
}

VelmoraPaymentResult UnsupportedProduct() {
  return VelmoraPaymentResult::Fail("unsupported_product", "Unsupported shop product.");
}

std::string Sanitise(std::string_view text) {
  return text.empty() ? "EMPTY" : UnderscoreSymbols(text);
}

std::string GetWalletSyncKey() {
  const std::string account = VelmoraAuthSession::Account();
  return account.empty() ? "" : WalletSyncKeyPrefix + account;
}

void SaveLastSyncedWalletBalance(int balance) {
  const std::string key = GetWalletSyncKey();
  if (key.empty()) return;
  Service<Preferences>().SetInt(key, balance);
  Service<Preferences>().Save();
}

std::optional<int> BalanceIn(const HttpResponse& response) {
  return IsRequestOk(response) ? VelmoraAuthResponseParser::TryParseWalletBalance(response.body) : std::nullopt;
}

bool ApplyIfStillLoggedIn(const std::string& account, int balance) {
  if (VelmoraAuthSession::Account() != account) {
    Log::Warning("[VelmoraPayment] Wallet answer ignored because the account has changed.");
    return false;
  }
  VelmoraPaymentClient::ApplyWalletBalance(balance);
  return true;
}

Routine Report(Task<std::optional<int>> request, VelmoraPaymentClient::WalletBalanceCallback callback) {
  const std::optional<int> balance = co_await request;
  callback(balance.has_value(), balance.value_or(0));
}

Routine Report(Task<WalletChangeAnswer> request, VelmoraPaymentClient::WalletChangeCallback callback) {
  callback(co_await request);
}

/// The error code of an answer that refuses; empty when there is no such answer.
std::string RefusalIn(const HttpResponse& response) {
  if (IsRequestOk(response)) return "";
  return VelmoraAuthResponseParser::TryParseError(response.body).value_or("");
}

/// The server answers a repeated business number with success too, but adds nothing.
struct ReportedGrants {
  std::set<std::string> bizNos;
};

void ReportGrant(const std::string& bizNo, int amount) {
  if (!Service<ReportedGrants>().bizNos.insert(bizNo).second) return;
  Service<ProfileAchievements>().Check(AchievementType::CollectJewel_Total, amount);
}

/// The request for one change of the stored session's wallet; none, with a warning, when it can't be made.
std::optional<WalletChangeRequestBody> WalletChange(std::string action, int amount, std::string bizNo,
                                                    std::string subject) {
  if (!VelmoraAuthSession::HasStoredSession()) {
    Log::Warning("[VelmoraPayment] Cannot change wallet without login session.");
    return std::nullopt;
  }
  if (amount <= 0) {
    Log::Warning("[VelmoraPayment] Cannot change wallet with non-positive amount. action={} amount={}", action, amount);
    return std::nullopt;
  }
  return WalletChangeRequestBody{.action = std::move(action),
                                 .amount = std::to_string(amount),
                                 .biz_no = std::move(bizNo),
                                 .subject = std::move(subject)};
}

HttpRequest ChangeRequest(const WalletChangeRequestBody& body) {
  return JsonRequest("POST", "/api/v1/client/wallet/change", body.ToJson());
}

bool IsGrant(const WalletChangeRequestBody& body) {
  return body.action == "add";
}

/// The server refused the request in words of its own, and would refuse it again.
bool IsRefusal(const HttpResponse& response) {
  const bool clientFault = response.code >= 400 && response.code < 500;
  return clientFault && std::ranges::count(kAskAgainLaterStatuses, response.code) == 0 &&
         VelmoraAuthResponseParser::TryParseError(response.body).has_value();
}

// Only grants are sent again: a spend that got no answer is the player's to try again.
void NoteSending(const WalletChangeRequestBody& body, int amount) {
  if (!IsGrant(body)) return;
  Service<PendingWalletGrants>().NoteSending(body.account,
                                             {.bizNo = body.biz_no, .amount = amount, .subject = body.subject});
}

void NoteAnswered(const WalletChangeRequestBody& body, const HttpResponse& response) {
  if (!IsGrant(body)) return;
  const bool applied = BalanceIn(response).has_value();
  const bool refused = !applied && IsRefusal(response);
  if (refused) Log::Warning("[VelmoraPayment] Wallet grant refused and dropped. bizNo={}", body.biz_no);
  if (!applied && !refused) Log::Info("[VelmoraPayment] Wallet grant kept to be sent again. bizNo={}", body.biz_no);
  Service<PendingWalletGrants>().NoteAnswered(body.account, body.biz_no, applied || refused);
}

/// The new balance, taken into the profile, or none and the server's reason.
WalletChangeAnswer ApplyChange(const WalletChangeRequestBody& body, int amount, const HttpResponse& response) {
  NoteAnswered(body, response);
  const std::string change = fmt::format("action={} amount={} bizNo={}", body.action, amount, body.biz_no);
  const auto balance = BalanceIn(response);
  if (!balance) {
    Log::Warning("[VelmoraPayment] Change wallet failed. {} {}", change, DescribeFailureWithBody(response, body.token));
    return {.refusal = RefusalIn(response)};
  }
  if (!ApplyIfStillLoggedIn(body.account, *balance)) return {};
  Log::Info("[VelmoraPayment] Change wallet applied. {} balance={}", change, *balance);
  if (body.action == "add") ReportGrant(body.biz_no, amount);
  return {.balance = balance};
}

/// The same as `ChangeWallet`, holding the app until the answer.
WalletChangeAnswer ChangeWalletBlocking(std::string action, int amount, std::string bizNo, std::string subject) {
  const auto body = WalletChange(std::move(action), amount, std::move(bizNo), std::move(subject));
  if (!body) return {};
  HttpRequest request = ChangeRequest(*body);
  request.timeout = QuitRequestTimeout;
  NoteSending(*body, amount);
  return ApplyChange(*body, amount, Service<Http>().SendBlocking(std::move(request)));
}

}  // namespace

VelmoraPaymentClient& VelmoraPaymentClient::GetOrCreate() {
  return Scene::GetOrCreatePersistent<VelmoraPaymentClient>(ClientObjectName);
}

bool VelmoraPaymentClient::IsCheckoutActive() {
  return Service<Checkout>().active;
}

bool VelmoraPaymentClient::TryBeginCheckoutSession() {
  if (IsCheckoutActive()) return false;
  SetCheckoutActive(true);
  return true;
}

void VelmoraPaymentClient::EndCheckoutSession() {
  SetCheckoutActive(false);
}

Task<VelmoraPaymentResult> VelmoraPaymentClient::CreatePayment(PayType payType) {
  if (!VelmoraAuthSession::HasStoredSession()) co_return MissingLogin();
  const auto product = VelmoraProductCatalog::TryGetProduct(payType);
  if (!product) {
    Log::Warning("[VelmoraPayment] No product mapping for payType={}", EnumName(payType));
    co_return UnsupportedProduct();
  }
  co_return co_await SendPaymentRequest({.product_id = product->code},
                                        fmt::format("payType={} productId={}", EnumName(payType), product->code));
}

Task<VelmoraPaymentResult> VelmoraPaymentClient::CreatePaymentByProductCode(std::string productCode) {
  if (!VelmoraAuthSession::HasStoredSession()) co_return MissingLogin();
  if (productCode.empty()) co_return UnsupportedProduct();
  co_return co_await SendPaymentRequest({.product_id = productCode}, "productId=" + productCode);
}

Task<VelmoraPaymentResult> VelmoraPaymentClient::CreatePaymentByCustomAmount(std::string amountText) {
  if (!VelmoraAuthSession::HasStoredSession()) co_return MissingLogin();
  const std::string amount = VelmoraProductCatalog::NormalizeAmount(amountText, "");
  if (amount.empty()) co_return VelmoraPaymentResult::Fail("invalid_amount", "Invalid recharge amount.");
  co_return co_await SendPaymentRequest({.recharge_mode = "custom", .amount = amount}, "custom amount=" + amount);
}

void VelmoraPaymentClient::ChangeWalletToLocal(std::string action, int amount, std::string bizNo, std::string subject,
                                               const Referable* owner, WalletBalanceCallback callback) {
  ChangeWalletWithAnswer(std::move(action), amount, std::move(bizNo), std::move(subject), owner,
                         [callback = std::move(callback)](const WalletChangeAnswer& answer) {
                           if (callback) callback(answer.balance.has_value(), answer.balance.value_or(0));
                         });
}

void VelmoraPaymentClient::ChangeWalletWithAnswer(std::string action, int amount, std::string bizNo,
                                                  std::string subject, const Referable* owner,
                                                  WalletChangeCallback callback) {
  // Once the app quits, no frame is left to carry the request.
  if (Runtime::Current().IsQuitRequested()) {
    return OwnedBy(owner, std::move(callback))(
        ChangeWalletBlocking(std::move(action), amount, std::move(bizNo), std::move(subject)));
  }
  StartRoutine(Report(ChangeWallet(std::move(action), amount, std::move(bizNo), std::move(subject)),
                      OwnedBy(owner, std::move(callback))));
}

void VelmoraPaymentClient::RefreshWalletBalanceToLocal(const Referable* owner, WalletBalanceCallback callback) {
  StartRoutine(Report(ResendGrantsAndReadWallet(), OwnedBy(owner, std::move(callback))));
}

void VelmoraPaymentClient::PollWalletBalanceToLocal() {
  StartRoutine(IEPoll());
}

std::string VelmoraPaymentClient::BuildWalletBizNo(std::string_view prefix, std::string_view detail) {
  return fmt::format("{}_{}_{}", Sanitise(prefix), Sanitise(VelmoraAuthSession::Account()), Sanitise(detail));
}

int VelmoraPaymentClient::GetLastSyncedWalletBalance() {
  const std::string key = GetWalletSyncKey();
  return key.empty() ? kNoBalance : Service<Preferences>().GetInt(key, kNoBalance);
}

void VelmoraPaymentClient::ApplyWalletBalance(int balance) {
  PlayerData& profile = PlayerData::Instance();
  const int before = profile.GetItemNum(WalletItemType);
  if (before != balance) profile.SetItemNum(WalletItemType, balance);
  SaveLastSyncedWalletBalance(balance);
  Log::Info("[VelmoraPayment] Wallet balance synced. server={} localBefore={} localAfter={}", balance, before,
            profile.GetItemNum(WalletItemType));
}

Task<WalletChangeAnswer> VelmoraPaymentClient::ChangeWallet(std::string action, int amount, std::string bizNo,
                                                            std::string subject) {
  const auto body = WalletChange(std::move(action), amount, std::move(bizNo), std::move(subject));
  if (!body) co_return {};
  NoteSending(*body, amount);
  const HttpResponse response = co_await SendWithTimeout(ChangeRequest(*body));
  co_return ApplyChange(*body, amount, response);
}

Task<std::optional<int>> VelmoraPaymentClient::ReadWallet() {
  if (!VelmoraAuthSession::HasStoredSession()) {
    Log::Warning("[VelmoraPayment] Cannot refresh wallet without login session.");
    co_return std::nullopt;
  }
  const std::string account = VelmoraAuthSession::Account();
  const std::string token = VelmoraAuthSession::Token();
  const HttpResponse response =
      co_await SendWithTimeout(GetRequest(VelmoraAuthClient::BuildValidateTokenUrl(account, token)));

  const auto balance = BalanceIn(response);
  if (!balance) Log::Warning("[VelmoraPayment] Refresh wallet failed. {}", DescribeFailure(response, token));
  if (!balance || !ApplyIfStillLoggedIn(account, *balance)) co_return std::nullopt;
  co_return balance;
}

Task<std::optional<int>> VelmoraPaymentClient::ResendGrantsAndReadWallet() {
  co_await ResendPendingGrants();
  co_return co_await ReadWallet();
}

// One at a time and in order, so that the balances arrive in the order the server took the grants.
Routine VelmoraPaymentClient::ResendPendingGrants() {
  const std::string account = VelmoraAuthSession::Account();
  for (const WalletGrant& grant : Service<PendingWalletGrants>().Waiting(account)) {
    if (VelmoraAuthSession::Account() != account) co_return;
    Log::Info("[VelmoraPayment] Sending a kept wallet grant again. bizNo={} amount={}", grant.bizNo, grant.amount);
    // While the line is down, the others would only wait as long for nothing.
    if (!(co_await ChangeWallet("add", grant.amount, grant.bizNo, grant.subject)).balance) co_return;
  }
}

Routine VelmoraPaymentClient::IEPoll() {
  const int start = GetLastSyncedWalletBalance();
  const double end = Time::Real() + WalletPollSeconds;
  while (true) {
    if (const auto balance = co_await ReadWallet(); balance > start) {
      Log::Info("[VelmoraPayment] Wallet polling detected new balance. balance={}", *balance);
      break;
    }
    if (Time::Real() >= end) {
      Log::Info("[VelmoraPayment] Wallet polling finished without a newer balance.");
      break;
    }
    co_await WaitSeconds(WalletPollIntervalSeconds);
  }
  EndCheckoutSession();
}

}  // namespace Marbeck::ScriptsPublic

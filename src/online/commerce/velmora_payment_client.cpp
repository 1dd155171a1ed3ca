#include "online/commerce/velmora_payment_client.h"

#include <set>

#include "data/profile/player_data.h"
#include "data/profile/profile_observer.h"
#include "online/account/velmora_auth_client.h"
#include "online/account/velmora_auth_response_parser.h"
#include "online/account/velmora_auth_session.h"
#include "online/backend_request.h"
#include "online/commerce/payment_request.h"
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

/// The new balance, taken into the profile, or none and the server's reason.
WalletChangeAnswer ApplyChange(const WalletChangeRequestBody& body, int amount, const HttpResponse& response) {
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
  StartRoutine(Report(ReadWallet(), OwnedBy(owner, std::move(callback))));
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

#include "online/commerce/velmora_payment_client.h"

#include <algorithm>
#include <memory>
#include <random>
#include <set>

#include "data/profile/player_data.h"
#include "data/profile/profile_observer.h"
#include "online/account/velmora_auth_client.h"
#include "online/account/velmora_auth_response_parser.h"
#include "online/account/velmora_auth_session.h"
#include "online/backend_request.h"
#include "online/commerce/payment_request.h"
#include "online/commerce/pending_wallet_changes.h"
#include "online/commerce/velmora_product_catalog.h"
#include "online/commerce/wallet_goods.h"
#include "online/commerce/wallet_notes.h"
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
/// The subject of the jewels that come back for what a spend could no longer give.
constexpr std::string_view kRefund = "Refund";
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

/// Lets the wallet's changes reach the line one at a time, in the order they were asked for: a pass that sends the
/// kept ones again never meets another pass, nor a new change of the same number.
struct WalletQueue {
  struct Tickets {
    int next = 0;
    int serving = 0;
    std::set<int> abandoned;

    void Advance() {
      ++serving;
      while (abandoned.erase(serving) > 0) ++serving;
    }
  };
  std::shared_ptr<Tickets> tickets = std::make_shared<Tickets>();
};

/// A place in the wallet's queue; a routine that ends or dies gives it up.
class WalletTurn {
 public:
  WalletTurn() : tickets_(Service<WalletQueue>().tickets), ticket_(tickets_->next++) {}
  WalletTurn(const WalletTurn&) = delete;
  WalletTurn& operator=(const WalletTurn&) = delete;
  ~WalletTurn() {
    if (IsNow()) {
      tickets_->Advance();
    } else {
      tickets_->abandoned.insert(ticket_);
    }
  }

  bool IsNow() const { return tickets_->serving == ticket_; }

 private:
  std::shared_ptr<WalletQueue::Tickets> tickets_;
  int ticket_;
};

Wait TurnOf(const WalletTurn& turn) {
  return WaitUntil([&turn] { return turn.IsNow(); });
}

/// The request for one change of the stored session's wallet; none, with a warning, when it can't be made.
std::optional<WalletChangeRequestBody> RequestFor(const WalletChange& change) {
  if (!VelmoraAuthSession::HasStoredSession()) {
    Log::Warning("[VelmoraPayment] Cannot change wallet without login session.");
    return std::nullopt;
  }
  return WalletChangeRequestBody{.action = std::string(change.ServerAction()),
                                 .amount = std::to_string(change.amount),
                                 .biz_no = change.bizNo,
                                 .subject = change.subject};
}

HttpRequest ChangeRequest(const WalletChangeRequestBody& body) {
  return JsonRequest("POST", "/api/v1/client/wallet/change", body.ToJson());
}

/// The server refused the request in words of its own, and would refuse it again.
bool IsRefusal(const HttpResponse& response) {
  const bool clientFault = response.code >= 400 && response.code < 500;
  return clientFault && std::ranges::count(kAskAgainLaterStatuses, response.code) == 0 &&
         VelmoraAuthResponseParser::TryParseError(response.body).has_value();
}

/// A change that no wallet could make, refused before it is kept or sent.
bool IsMovable(int amount, std::string_view action) {
  if (amount > 0 && amount <= PendingWalletChanges::kLargestAmount) return true;
  Log::Warning("[VelmoraPayment] Cannot change wallet with that amount. action={} amount={}", action, amount);
  return false;
}

/// Gives what an applied spend bought, once: its goods and the note that they were given reach the profile's file in
/// one write, before the spend leaves the kept list. Goods that can no longer be given come back as their jewels.
bool GiveGoods(const WalletChange& spend) {
  bool isGiven = true;
  {
    const auto oneWrite = PlayerData::Instance().HoldSaves();
    Json goods = spend.goods;
    if (goods.IsObject()) goods.Set("purchase", spend.bizNo);
    isGiven = goods.IsNull() || WalletGoods::Give(goods);
    if (!isGiven) {
      Log::Info("[VelmoraPayment] The jewels of a spend whose goods can't be given come back. bizNo={:?}", spend.bizNo);
      VelmoraPaymentClient::GetOrCreate().Change(
          {.bizNo = spend.bizNo + "_BACK", .amount = spend.amount, .subject = std::string(kRefund)}, nullptr, {});
    }
    WalletNotes::NotePaid(spend.bizNo);
  }
  return isGiven;
}

/// Settles a spend that applied: its goods go to its own account's profile, and wait while another account's is open.
bool SettleSpend(const std::string& account, const WalletChange& spend, bool& isRefunded) {
  if (!PlayerData::Instance().IsOpenFor(account)) return false;
  if (!WalletNotes::IsPaid(spend.bizNo)) isRefunded = !GiveGoods(spend);
  return true;
}

/// The new balance, taken into the profile, or none and the server's reason; the change is settled by it.
WalletChangeAnswer TakeAnswer(const std::string& account, const WalletChange& change, const HttpResponse& response,
                              std::string_view token) {
  PendingWalletChanges& kept = Service<PendingWalletChanges>();
  const std::string described =
      fmt::format("action={} amount={} bizNo={:?}", change.ServerAction(), change.amount, change.bizNo);
  const auto balance = BalanceIn(response);
  if (!balance) {
    const bool refused = IsRefusal(response);
    Log::Warning("[VelmoraPayment] Change wallet failed. {} {}", described, DescribeFailureWithBody(response, token));
    const std::string_view what = change.action == WalletChange::Action::Grant ? "grant" : "spend";
    if (refused) Log::Warning("[VelmoraPayment] Wallet {} refused and dropped. bizNo={:?}", what, change.bizNo);
    if (!refused) Log::Info("[VelmoraPayment] Wallet {} kept to be sent again. bizNo={:?}", what, change.bizNo);
    if (refused) kept.Drop(account, change.bizNo);
    return {.refusal = RefusalIn(response), .isRefused = refused};
  }
  const bool isSpend = change.action == WalletChange::Action::Spend;
  bool isRefunded = false;
  if (!isSpend || SettleSpend(account, change, isRefunded)) kept.Drop(account, change.bizNo);
  if (isSpend && PlayerData::Instance().IsOpenFor(account)) WalletNotes::ForgetPaidExcept(kept, account);
  if (!ApplyIfStillLoggedIn(account, *balance)) return {};
  Log::Info("[VelmoraPayment] Change wallet applied. {} balance={}", described, *balance);
  if (!isSpend && change.subject != kRefund) ReportGrant(change.bizNo, change.amount);
  return {.balance = balance, .isRefunded = isRefunded};
}

/// The same as `Send`, holding the app until the answer.
WalletChangeAnswer SendBlocking(const std::string& account, const WalletChange& change) {
  const auto body = RequestFor(change);
  if (!body || body->account != account) return {};
  HttpRequest request = ChangeRequest(*body);
  request.timeout = QuitRequestTimeout;
  return TakeAnswer(account, change, Service<Http>().SendBlocking(std::move(request)), body->token);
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
  const auto kind = action == "add" ? WalletChange::Action::Grant : WalletChange::Action::Spend;
  Change({.bizNo = bizNo, .amount = amount, .subject = std::move(subject), .action = kind, .offer = bizNo}, owner,
         std::move(callback));
}

void VelmoraPaymentClient::Change(WalletChange change, const Referable* owner, WalletChangeCallback callback) {
  const auto answer = OwnedBy(owner, std::move(callback));
  if (!VelmoraAuthSession::HasStoredSession()) {
    Log::Warning("[VelmoraPayment] Cannot change wallet without login session.");
    return answer({});
  }
  if (!IsMovable(change.amount, change.ServerAction())) return answer({});
  const std::string account = VelmoraAuthSession::Account();
  if (change.action == WalletChange::Action::Grant) WalletNotes::Owe(account, change);
  // Once the app quits, no frame is left to carry the request.
  if (Runtime::Current().IsQuitRequested()) return answer(ChangeNow(account, std::move(change)));
  StartRoutine(Report(ChangeInTurn(account, std::move(change)), answer));
}

void VelmoraPaymentClient::RefreshWalletBalanceToLocal(const Referable* owner, WalletBalanceCallback callback) {
  StartRoutine(Report(ResendKeptAndReadWallet(), OwnedBy(owner, std::move(callback))));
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

bool VelmoraPaymentClient::KeepSpend(const std::string& account, WalletChange& spend) {
  PendingWalletChanges& kept = Service<PendingWalletChanges>();
  if (auto waiting = kept.SpendOf(account, spend.offer)) {
    Log::Info("[VelmoraPayment] A purchase whose spend has no answer yet sends it again. bizNo={:?}", waiting->bizNo);
    spend = *std::move(waiting);
    return true;
  }
  if (spend.bizNo.empty())
    spend.bizNo = BuildWalletBizNo("DEDUCT", spend.offer + "_" + WalletGoods::NewPurchaseNumber());
  return kept.Keep(account, spend);
}

WalletChangeAnswer VelmoraPaymentClient::ChangeNow(const std::string& account, WalletChange change) {
  WalletNotes::KeepOwed();
  if (!IsWrittenDown(account, change)) return {};
  return SendBlocking(account, change);
}

bool VelmoraPaymentClient::IsWrittenDown(const std::string& account, WalletChange& change) {
  if (change.action == WalletChange::Action::Spend) return KeepSpend(account, change);
  if (Service<PendingWalletChanges>().IsKept(account, change.bizNo)) return true;
  // A pass that sent the kept changes may have settled it already.
  if (!WalletNotes::IsOwed(change.bizNo)) return false;
  Log::Warning("[VelmoraPayment] A wallet grant that could not be written down waits to be sent. bizNo={:?}",
               change.bizNo);
  return false;
}

Task<WalletChangeAnswer> VelmoraPaymentClient::ChangeInTurn(std::string account, WalletChange change) {
  // A grant reaches the disk first with the save that its caller may be holding back until it returns.
  co_await NextFrame();
  const WalletTurn turn;
  co_await TurnOf(turn);
  if (VelmoraAuthSession::Account() != account) co_return {};
  WalletNotes::KeepOwed();
  if (!IsWrittenDown(account, change)) co_return {};
  co_return co_await Send(account, std::move(change));
}

Task<WalletChangeAnswer> VelmoraPaymentClient::Send(std::string account, WalletChange change) {
  const auto body = RequestFor(change);
  if (!body || body->account != account) co_return {};
  const HttpResponse response = co_await SendWithTimeout(ChangeRequest(*body));
  co_return TakeAnswer(account, change, response, body->token);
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

Task<std::optional<int>> VelmoraPaymentClient::ResendKeptAndReadWallet() {
  const WalletTurn turn;
  co_await TurnOf(turn);
  co_await ResendKept();
  co_return co_await ReadWallet();
}

// One at a time and in order, so that the balances arrive in the order the server took the changes. The kept list is
// written once for the whole pass: a change settled in it and sent again after a kill is only a repeat.
Routine VelmoraPaymentClient::ResendKept() {
  const std::string account = VelmoraAuthSession::Account();
  if (account.empty()) co_return;
  WalletNotes::KeepOwed();
  PendingWalletChanges& kept = Service<PendingWalletChanges>();
  const bool isOwnProfile = PlayerData::Instance().IsOpenFor(account);
  {
    const auto oneWrite = kept.HoldWrites();
    for (const WalletChange& change : kept.Kept(account)) {
      if (VelmoraAuthSession::Account() != account) break;
      if (isOwnProfile && WalletNotes::IsPaid(change.bizNo)) {
        kept.Drop(account, change.bizNo);
        continue;
      }
      Log::Info("[VelmoraPayment] Sending a kept wallet change again. action={} bizNo={:?} amount={}",
                change.ServerAction(), change.bizNo, change.amount);
      const WalletChangeAnswer answer = co_await Send(account, change);
      // While the line is down, the others would only wait as long for nothing.
      if (!answer.balance && !answer.isRefused) break;
    }
  }
  if (isOwnProfile && PlayerData::Instance().IsOpenFor(account)) WalletNotes::ForgetPaidExcept(kept, account);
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

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/enums.h"
#include "data/namespaces.h"
#include "online/commerce/pending_wallet_changes.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsPublic {

/// How the creation of a payment ended; `Message` is for the player.
struct VelmoraPaymentResult {
  static VelmoraPaymentResult Ok(std::string payUrl) { return {.Success = true, .PayUrl = std::move(payUrl)}; }
  static VelmoraPaymentResult Fail(std::string errorCode, std::string message) {
    return {.ErrorCode = std::move(errorCode), .Message = std::move(message)};
  }

  bool Success = false;
  std::string PayUrl;
  std::string ErrorCode;
  std::string Message;
};

/// How the server answered a change of the wallet.
struct WalletChangeAnswer {
  /// The new balance, once the change is applied.
  std::optional<int> balance;
  /// The server's error code, when it answered with one.
  std::string refusal;
  /// The server refused the change for good.
  bool isRefused = false;
  /// The spend applied, but what it bought could no longer be given, and its jewels are on their way back.
  bool isRefunded = false;
};

/// Creates payments and talks to the server's jewel wallet, of which the profile's jewel count is only a copy.
class VelmoraPaymentClient : public Component {
 public:
  using WalletBalanceCallback = std::function<void(bool success, int balance)>;
  using WalletChangeCallback = std::function<void(const WalletChangeAnswer& answer)>;

  static VelmoraPaymentClient& GetOrCreate();

  static bool IsCheckoutActive();
  static bool TryBeginCheckoutSession();
  static void EndCheckoutSession();

  Task<VelmoraPaymentResult> CreatePayment(PayType payType);
  Task<VelmoraPaymentResult> CreatePaymentByProductCode(std::string productCode);
  Task<VelmoraPaymentResult> CreatePaymentByCustomAmount(std::string amountText);

  // These run on the client itself, so that hiding a box or changing the scene doesn't drop them, and one at a time in
  // the order asked. A callback is skipped once its `owner`, if given, is gone. An answer that arrives after the
  // account has changed is a failure.
  /// `action` is "add" or "deduct".
  void ChangeWalletToLocal(std::string action, int amount, std::string bizNo, std::string subject,
                           const Referable* owner = nullptr, WalletBalanceCallback callback = {});
  /// The same, telling the server's refusal from a change that got no answer.
  void ChangeWalletWithAnswer(std::string action, int amount, std::string bizNo, std::string subject,
                              const Referable* owner, WalletChangeCallback callback);
  /// Every change is written down for its account before it is sent, and until an answer settles it, it is sent again
  /// with the same business number at each refresh of the wallet; its callback is still told of the failure. A grant
  /// is first owed in the profile's file, so that it reaches the disk with the progress it pays for. A spend without a
  /// business number is a purchase of its `offer`: one of that offer still unanswered is sent again in its place, and
  /// any other gets a number of its own. Its goods are given once, when an answer shows it applied.
  void Change(WalletChange change, const Referable* owner, WalletChangeCallback callback);
  /// Sends the kept changes again first.
  void RefreshWalletBalanceToLocal(const Referable* owner = nullptr, WalletBalanceCallback callback = {});
  /// Reads the balance until it has grown or the time is up, then ends the checkout.
  void PollWalletBalanceToLocal();

  /// The number that identifies one wallet change of the stored account.
  static std::string BuildWalletBizNo(std::string_view prefix, std::string_view detail);
  /// -1 when there is none.
  static int GetLastSyncedWalletBalance();
  static void ApplyWalletBalance(int balance);

 private:
  /// Keeps a spend before it is sent, or takes the kept one of its offer in its place.
  static bool KeepSpend(const std::string& account, WalletChange& spend);
  /// The change is in the kept list's file, a spend kept there first if need be: what isn't is never sent.
  static bool IsWrittenDown(const std::string& account, WalletChange& change);
  static WalletChangeAnswer ChangeNow(const std::string& account, WalletChange change);
  static Task<WalletChangeAnswer> ChangeInTurn(std::string account, WalletChange change);
  static Task<WalletChangeAnswer> Send(std::string account, WalletChange change);
  static Task<std::optional<int>> ReadWallet();
  static Task<std::optional<int>> ResendKeptAndReadWallet();
  /// Sends again the changes of the stored account that no answer has settled, with their business numbers.
  static Routine ResendKept();
  static Routine IEPoll();
};

}  // namespace Marbeck::ScriptsPublic

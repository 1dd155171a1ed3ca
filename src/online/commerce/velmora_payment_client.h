#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/enums.h"
#include "data/namespaces.h"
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
  /// The server's error code, when it refused the change.
  std::string refusal;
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

  // These three run on the client itself, so that hiding a box or changing the scene doesn't drop them. A callback is
  // skipped once its `owner`, if given, is gone. An answer that arrives after the account has changed is a failure.
  /// `action` is "add" or "deduct". An "add" that the server neither applies nor refuses is kept for its account, and
  /// sent again at the next refresh of the wallet; its callback is still told of the failure.
  void ChangeWalletToLocal(std::string action, int amount, std::string bizNo, std::string subject,
                           const Referable* owner = nullptr, WalletBalanceCallback callback = {});
  /// The same, telling the server's refusal from a change that got no answer.
  void ChangeWalletWithAnswer(std::string action, int amount, std::string bizNo, std::string subject,
                              const Referable* owner, WalletChangeCallback callback);
  /// Sends the kept grants again first.
  void RefreshWalletBalanceToLocal(const Referable* owner = nullptr, WalletBalanceCallback callback = {});
  /// Reads the balance until it has grown or the time is up, then ends the checkout.
  void PollWalletBalanceToLocal();

  /// The number that identifies one wallet change of the stored account.
  static std::string BuildWalletBizNo(std::string_view prefix, std::string_view detail);
  /// -1 when there is none.
  static int GetLastSyncedWalletBalance();
  static void ApplyWalletBalance(int balance);

 private:
  static Task<WalletChangeAnswer> ChangeWallet(std::string action, int amount, std::string bizNo, std::string subject);
  static Task<std::optional<int>> ReadWallet();
  static Task<std::optional<int>> ResendGrantsAndReadWallet();
  /// Sends again the grants of the stored account that no answer has settled, with their business numbers.
  static Routine ResendPendingGrants();
  static Routine IEPoll();
};

}  // namespace Marbeck::ScriptsPublic

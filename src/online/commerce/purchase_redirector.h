#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/enums.h"
#include "data/namespaces.h"

namespace Marbeck::ScriptsPublic {

/// The entry of every cash purchase. What is bought arrives only as the wallet's new balance.
class PurchaseRedirector {
 public:
  using RechargeCallback = std::function<void(bool ok, const std::string& errorCode, const std::string& message)>;

  // `entry` names the calling screen for the log.
  static void OpenCashPurchase(PayType payType, std::string_view entry);
  static void OpenCashPurchase(const std::string& productCode, std::string_view entry);
  /// Tells `owner`, if it still lives, whether the checkout page was opened.
  static void OpenCustomRecharge(const std::string& amount, std::string_view entry, const Referable* owner = nullptr,
                                 RechargeCallback callback = {});
};

}  // namespace Marbeck::ScriptsPublic

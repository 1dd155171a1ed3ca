#pragma once

#include <string>

#include "online/commerce/velmora_payment_client.h"

namespace Marbeck::ScriptsPublic {

/// What a payment buys: a product, or a free amount. Empty members are not sent.
struct PaymentRequestBody {
  std::string product_id;
  std::string recharge_mode;
  std::string amount;
};

/// Creates the payment for the stored session; `label` names it in the log.
Task<VelmoraPaymentResult> SendPaymentRequest(PaymentRequestBody purchase, std::string label);

}  // namespace Marbeck::ScriptsPublic

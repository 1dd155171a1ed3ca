/*
 * Asks the wallet for jewels under a business number built from a prefix, the current day and an
 * occasion, so that repeated requests for the same occasion on one day carry the same detail.
 * Without a stored login session the grant stops before a number is built.
 */
#include "activities/rewards/dated_jewels.h"

#include "online/account/velmora_auth_session.h"
#include "online/commerce/velmora_payment_client.h"
#include "platform/core/log.h"
#include "platform/text/date_time.h"

namespace Marbeck::ScriptsUIScene {

std::string DatedBizNo(std::string_view prefix, std::string_view occasion) {
  return VelmoraPaymentClient::BuildWalletBizNo(prefix,
                                                fmt::format("{}_{}", DateTime::Now().ToString("yyyyMMdd"), occasion));
}

bool GrantDatedJewels(const JewelSource& source, int count, std::string_view occasion) {
  if (!VelmoraAuthSession::HasStoredSession()) {
    Log::Warning("[VelmoraPayment] {} jewel reward skipped because login session is missing.", source.name);
    return false;
  }
  // The true returned below means that the request was made, not that the wallet has confirmed it.
  VelmoraPaymentClient::GetOrCreate().ChangeWalletToLocal("add", count, DatedBizNo(source.bizPrefix, occasion),
                                                          std::string(source.subject));
  return true;
}

}  // namespace Marbeck::ScriptsUIScene

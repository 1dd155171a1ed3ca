/*
 * Looks up the giver registered for the kind named in the goods and runs it, all from one shared
 * map, so a kind has to be registered before its goods are given.
 */
#include "online/commerce/wallet_goods.h"

#include "platform/core/handle.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/service.h"

namespace Marbeck::ScriptsPublic {
namespace {

struct Registered {
  WalletGoods::Giver giver;
  // Tells a giver that never had an owner from one whose owner is gone, since the handle is empty
  // in both cases.
  bool isOwned = false;
  Handle<const Referable> owner;
};

struct Givers {
  std::map<std::string, Registered, std::less<>> byKind;
};

}  // namespace

void WalletGoods::Register(std::string kind, Giver giver, const Referable* owner) {
  Service<Givers>().byKind[std::move(kind)] = {.giver = std::move(giver), .isOwned = owner != nullptr, .owner = owner};
}

bool WalletGoods::Give(const Json& goods) {
  const std::string kind = goods["kind"].IsString() ? goods["kind"].AsString() : "";
  const auto& givers = Service<Givers>().byKind;
  const auto found = givers.find(kind);
  const bool isLive = found != givers.end() && (!found->second.isOwned || found->second.owner);
  if (!isLive || !found->second.giver(goods)) {
    Log::Info("[VelmoraPayment] Nobody can give what a spend bought. kind={:?}", kind);
    return false;
  }
  return true;
}

std::string WalletGoods::NewPurchaseNumber() {
  return Random::UniqueName();
}

}  // namespace Marbeck::ScriptsPublic

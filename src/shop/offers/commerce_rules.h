#pragma once

#include "data/enums.h"

/// Which price an offer shows, in which currency, and whether it is sold at all.
namespace Marbeck::ScriptsData::CommerceRules {

float GetDisplayPrice(PayType payType);
bool IsVisibleInCashShop(PayType payType);
bool UsesDiamondCost(PayType payType);
/// Whether this edition sells the offer at all: for currency, for nothing, or for money as one of the diamond packs,
/// the only products that the checkout has.
bool CanBeBought(PayType payType);

}  // namespace Marbeck::ScriptsData::CommerceRules

#pragma once

#include "data/enums.h"

/// Which price an offer shows, and in which currency.
namespace Marbeck::ScriptsData::CommerceRules {

float GetDisplayPrice(PayType payType);
bool IsVisibleInCashShop(PayType payType);
bool UsesDiamondCost(PayType payType);

}  // namespace Marbeck::ScriptsData::CommerceRules

/*
 * Reads the count from the profile again every frame, so a change shows without any signal from
 * the spender.
 */
#include "shop/balance_pill.h"

#include "data/profile/player_data.h"
#include "platform/core/fields.h"

namespace Marbeck::ScriptsUIScene {

void BalancePill::Describe(Fields& fields) {
  fields("item", item_);
}

void BalancePill::Refresh() {
  SetText("Label", PlayerData::Instance().GetItemNum(item_));
}

}  // namespace Marbeck::ScriptsUIScene

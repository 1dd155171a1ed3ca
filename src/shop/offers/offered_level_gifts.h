#pragma once

#include <algorithm>

#include "data/tables/level_gift_offers.h"
#include "shop/offers/commerce_rules.h"
#include "shop/offers/pay_json_data.h"

namespace Marbeck::ScriptsData {

/// Answers the level table's questions from the current edition's offers; a level carries none that can't be bought.
class OfferedLevelGifts : public LevelGiftOffers {
 public:
  bool IsOfferedOn(PayType offer, int level) override {
    return CommerceRules::CanBeBought(offer) &&
           std::ranges::count(PayJsonData::Instance().GetLevelsArrayToShow(offer), level) > 0;
  }
};

}  // namespace Marbeck::ScriptsData

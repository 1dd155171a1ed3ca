#pragma once

#include "data/enums.h"

namespace Marbeck::ScriptsData {

/// What the level table needs of the offer configuration.
class LevelGiftOffers {
 public:
  virtual ~LevelGiftOffers() = default;

  /// Whether the offer is active and lists the level.
  virtual bool IsOfferedOn(PayType /*offer*/, int /*level*/) { return false; }
};

}  // namespace Marbeck::ScriptsData

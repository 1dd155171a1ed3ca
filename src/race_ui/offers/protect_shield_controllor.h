#pragma once

#include "shop/popups/offer_popup.h"

namespace Marbeck::ScriptsUI {

/// Offers shields to a player who has none. Hiding it resumes the race.
class ProtectShieldControllor : public OfferPopup {
 public:
  ProtectShieldControllor();

  void Show() override;
  void Hide() override;
};

}  // namespace Marbeck::ScriptsUI

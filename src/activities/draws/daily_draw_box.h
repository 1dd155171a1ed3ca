#pragma once

#include "activities/draws/daily_cool_down.h"
#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUIScene {

/// The box of a draw that can be tried a few times a day.
class DailyDrawBox : public LobbyPopupBox {
 public:
  void Show() override;

 protected:
  void SetUpCoolDown(const DailyLedger& ledger, DailyLimits limits);
  DailyCoolDown& CoolDown() const { return *Get<DailyCoolDown>(); }
  /// Brings the caption, the buttons and the lobby's badge up to date.
  virtual void ShowCoolDown() = 0;

 private:
  void OnAppFocus(bool focused) override;
};

}  // namespace Marbeck::ScriptsUIScene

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

  /// Spends one of the day's turns, whose prize is owed from now on.
  void UseTurn();
  /// Grants the owed prize; a second call grants nothing.
  void PayPrize();
  /// Grants the turn's prize, drawing it first if that hasn't been done.
  virtual void GrantPrize() = 0;
  /// Brings the box to rest after a turn that was cut short, ready for the next.
  virtual void StopTurnShow() = 0;

 private:
  void OnAppFocus(bool focused) override;
  void OnDisabled() override { CutTurnShort(); }
  void OnAppQuit() override { CutTurnShort(); }
  void CutTurnShort();

  bool isPrizeOwed_ = false;
};

}  // namespace Marbeck::ScriptsUIScene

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

  /// Spends one of the day's turns and draws its prize, which is owed from then on: the turn and the prize reach the
  /// file in one write, before anything of the turn is shown.
  void UseTurn();
  /// Grants the owed prize and forgets it, in one write; with none owed it grants nothing.
  void PayPrize();
  /// Draws the prize of a turn: what the profile's file keeps until it is granted.
  virtual Json DrawPrize() = 0;
  /// Grants what `DrawPrize` gave, as the prize of the turn that `occasion` names.
  virtual void GrantPrize(const Json& prize, std::string_view occasion) = 0;
  /// Brings the box to rest after a turn that was cut short, ready for the next.
  virtual void StopTurnShow() = 0;

 private:
  void OnAppFocus(bool focused) override;
  void OnDisabled() override { CutTurnShort(); }
  void OnAppQuit() override { CutTurnShort(); }
  void CutTurnShort();
  Json& OwedPrizes() const;

  std::string_view name_;
};

}  // namespace Marbeck::ScriptsUIScene

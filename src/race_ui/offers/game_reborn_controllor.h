#pragma once

#include "shop/currency_payment.h"
#include "shop/offer_box.h"

namespace Marbeck::ScriptsUI {

/// Opens when time has run out, and offers a revive, a hero upgrade or the result.
class GameRebornControllor : public OfferBox, public Registered<GameRebornControllor> {
 public:
  GameRebornControllor();

  void Init() override;
  void Show() override;
  void Hide() override;
  void Back() override { CloseBtnOnClick(); }

  void RefreshTipsNum() const;
  void RebornBtnOnClick();

 private:
  /// Neither while the box is leaving nor while the wallet is being asked, so that a paid revive is never lost.
  bool TakesInput() const { return IsOpen() && !payment_.IsRunning(); }
  void CloseBtnOnClick();
  void UpgradeBtnOnClick() const;

  void ShowCost() const;
  void Reborn();
  void PayWithItems();
  void RebornCall();

  bool bIsFreeReborn = false;
  bool isGuideReborn = false;
  CurrencyPayment payment_;
};

}  // namespace Marbeck::ScriptsUI

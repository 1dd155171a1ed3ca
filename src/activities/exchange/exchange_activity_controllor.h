#pragma once

#include "activities/exchange/exchange_activity_data.h"
#include "platform/core/service.h"
#include "ui/boxes/item_game.h"
#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUIScene {

/// One prize of the egg exchange.
class ExchangeActivityItem : public ItemGame {
 public:
  void Init();
  void SetData(ExchangeActivityData::DataStruct item);

 private:
  bool IsClaimable() const;
  void Claim();
  /// The player has given a phone number for a real-world prize.
  void InPutCallBack();

  ExchangeActivityData::DataStruct data;
};

/// Trades colour eggs for prizes.
class ExchangeActivityControllor : public PopupBox, public Registered<ExchangeActivityControllor> {
 public:
  void Init() override;
  void Show() override;

  void InitData() const;
};

}  // namespace Marbeck::ScriptsUIScene

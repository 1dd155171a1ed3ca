#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "data/enums.h"
#include "platform/core/json.h"
#include "shop/offer_box.h"

namespace Marbeck::ScriptsUIScene {

/// What a purchase costs. Jewels are spent through the wallet; any other item is taken from the profile.
struct Price {
  ItemType currency = ItemType::Coin;
  int amount = 0;

  bool IsAffordable() const;
};

/// One purchase, paid with coins or jewels.
struct PriceOrder {
  Price price;
  /// How the wallet books a spend of jewels; `detail` names the offer, whose next purchase sends again a spend of it
  /// that has no answer yet.
  std::string subject;
  std::string detail;
  /// What is bought, for the wallet's giver of its kind (`WalletGoods`): given once the price is paid, in the save
  /// that takes the price from the profile, or when the wallet's answer shows that a spend of jewels applied, even
  /// after a restart.
  Json goods;
  /// Runs once the goods are given, to show it. Unless it has an `owner` that is gone by then, it runs even after a
  /// change of scene, so it should capture handles.
  std::function<void()> onPaid;
  const Referable* owner = nullptr;
  /// Runs for a player who has too little, before the gift opens.
  std::function<void()> onShort = {};
  /// A player who has too little is offered the gift of that currency, and buying it runs `retry`.
  bool offersGift = false;
  GiftBuyEventHandler retry = {};
};

/// Pays the purchases of one button or box with coins or jewels, one at a time: a tap while the wallet is being asked
/// for this payer pays nothing. Another payer's spend waits for the wallet's earlier changes.
class CurrencyPayment {
 public:
  /// What the second tap of a double tap does. Where the button stays and offers the same again, it should pay nothing.
  enum class SecondTap { PaysAgain, PaysNothing };

  explicit CurrencyPayment(SecondTap secondTap = SecondTap::PaysAgain) : secondTap_(secondTap) {}

  void Pay(PriceOrder order);
  /// A spend of jewels is waiting for the wallet.
  bool IsRunning() const { return *isRunning_; }

 private:
  bool IsSecondTap() const;

  SecondTap secondTap_;
  double lastPaidAt_ = -std::numeric_limits<double>::infinity();
  // The wallet's answer may come when the payer is gone, and so holds it weakly.
  std::shared_ptr<bool> isRunning_ = std::make_shared<bool>(false);
};

}  // namespace Marbeck::ScriptsUIScene

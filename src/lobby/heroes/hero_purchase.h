#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/namespaces.h"
#include "platform/core/component.h"
#include "ui/audio/audio_manger.h"

namespace Marbeck::ScriptsUI {

/// What one step of a hero costs. A currency other than "Coin" and "Jewel" costs nothing.
struct HeroPrice {
  /// Summons a hero of level 0, and upgrades any other.
  static HeroPrice OfNextLevel(int modelId);

  std::string upgradeType;
  int upgradeCount = 0;
};

/// One level of one hero, as a box offers it.
struct HeroPurchase {
  /// The hero before the step.
  int modelId = 0;
  /// How the wallet books a price in jewels; the id follows the prefix.
  std::string subject;
  std::string detailPrefix;
  /// The "State" that is reported when the player is short and a gift opens.
  std::string offerState = "pop up automatically";
  /// Played at every attempt, also at the one that follows a gift.
  SoundName sound = SoundName::Null;
  /// Both are optional, and are skipped once the box is gone. `onBought` is given the hero's new id.
  std::function<void()> beforeOffer = {};
  std::function<void(int)> onBought = {};
};

/// Pays for the level and records it in the profile: coins at once, jewels when the wallet has answered. A player who
/// is short is offered the matching gift, and buying that tries again.
void BuyNextLevel(Handle<Component> box, HeroPurchase purchase);

/// Lets the wallet give the heroes and levels bought with diamonds, whenever their spends are answered.
void RegisterHeroGoods();
/// Records a hero that has been paid for. One that has reached that level meanwhile stays as it is.
void GrantHero(int modelId);

/// The jewels that raise the hero to its maximum: the remaining levels' prices added up, whatever their currency.
int CalculateFullUpgradeDiamondCost(int modelId);

}  // namespace Marbeck::ScriptsUI

#include "lobby/heroes/hero_purchase.h"

#include "data/profile/owned_heroes.h"
#include "data/profile/player_data.h"
#include "data/tables/model_data.h"
#include "data/tools/id_tool.h"
#include "online/commerce/velmora_wallet.h"
#include "shop/gifts/gift_package_controllor.h"
#include "shop/offer_events.h"

namespace Marbeck::ScriptsUI {
namespace {

using EventType = CollectInfoEvent::EventType;

void ReportLevel(int modelId) {
  const std::string name = ModelData::Instance().GetName(modelId);
  const int level = IDTool::GetModelLevel(modelId);
  if (level == 1) return CollectInfoEvent::SendEvent(EventType::Player_WakeUp, {"Role call", name});
  CollectInfoEvent::SendEvent(EventType::Player_Upgrade, {name, std::to_string(level)});
}

void Complete(Handle<Component> box, const HeroPurchase& purchase) {
  const int newId = purchase.modelId + 1;
  GrantHero(newId);
  ReportLevel(newId);
  if (box && purchase.onBought) purchase.onBought(newId);
}

void OfferGift(Handle<Component> box, const HeroPurchase& purchase, ItemType lacking) {
  GiftPackageControllor* gift = GiftPackageControllor::Instance();
  if (!gift) return;
  // The gift returns to whichever module is current when it opens, so a box that gives way has to go first.
  if (box && purchase.beforeOffer) purchase.beforeOffer();
  gift->Show(GiftPackageControllor::GiftFor(lacking), [box, purchase] { BuyNextLevel(box, purchase); });
  SendStateEvent(lacking == ItemType::Coin ? EventType::Gift_Coin : EventType::Gift_Jewel, purchase.offerState);
}

}  // namespace

HeroPrice HeroPrice::OfNextLevel(int modelId) {
  const ModelData& heroes = ModelData::Instance();
  if (IDTool::GetModelLevel(modelId) == 0) {
    return {heroes.GetZhaohuanCostType(modelId), heroes.GetZhaohuanCost(modelId)};
  }
  return {heroes.GetUpgradeCostType(modelId + 1), heroes.GetUpgradeCost(modelId + 1)};
}

void BuyNextLevel(Handle<Component> box, HeroPurchase purchase) {
  PlaySound(purchase.sound);
  // A second tap or a retry may come after the level has been bought.
  if (OwnedModelId(IDTool::GetModelType(purchase.modelId)) != purchase.modelId) return;

  const auto [currency, amount] = HeroPrice::OfNextLevel(purchase.modelId);
  if (currency != "Coin" && currency != "Jewel") return Complete(box, purchase);

  PlayerData& player = PlayerData::Instance();
  const ItemType item = currency == "Coin" ? ItemType::Coin : ItemType::Jewel;
  if (player.GetItemNum(item) < amount) return OfferGift(box, purchase, item);
  if (item == ItemType::Coin) {
    player.ReduceItemNum(item, amount);
    return Complete(box, purchase);
  }
  // No owner: the jewels are spent even if the scene changes before the wallet answers.
  VelmoraWalletSpend::SpendJewel(amount, purchase.subject, purchase.detailPrefix + std::to_string(purchase.modelId),
                                 nullptr, [box, purchase] { Complete(box, purchase); });
}

void GrantHero(int modelId) {
  if (OwnedModelId(IDTool::GetModelType(modelId)) < modelId) PlayerData::Instance().UpdateModelState(modelId);
}

int CalculateFullUpgradeDiamondCost(int modelId) {
  const ModelData& heroes = ModelData::Instance();
  const int topId = IDTool::GetModelId(IDTool::GetModelType(modelId), heroes.GetMaxLevel(modelId));
  int cost = 0;
  for (int id = modelId + 1; id <= topId; ++id) cost += heroes.GetUpgradeCost(id);
  return cost;
}

}  // namespace Marbeck::ScriptsUI

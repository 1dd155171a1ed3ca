#include "lobby/heroes/hero_purchase.h"

#include "data/profile/owned_heroes.h"
#include "data/profile/player_data.h"
#include "data/tables/model_data.h"
#include "data/tools/id_tool.h"
#include "online/commerce/wallet_goods.h"
#include "shop/currency_payment.h"
#include "shop/offer_events.h"
#include "ui/widgets/toast.h"

namespace Marbeck::ScriptsUI {
namespace {

using EventType = CollectInfoEvent::EventType;

void ReportLevel(int modelId) {
  const std::string name = ModelData::Instance().GetName(modelId);
  const int level = IDTool::GetModelLevel(modelId);
  if (level == 1) return CollectInfoEvent::SendEvent(EventType::Player_WakeUp, {"Role call", name});
  CollectInfoEvent::SendEvent(EventType::Player_Upgrade, {name, std::to_string(level)});
}

constexpr std::string_view kHeroLevelGoods = "HeroLevel";

/// Shows the level bought, once it is given.
void ShowBought(Handle<Component> box, const HeroPurchase& purchase) {
  const int newId = purchase.modelId + 1;
  ReportLevel(newId);
  if (box && purchase.onBought) purchase.onBought(newId);
}

void Complete(Handle<Component> box, const HeroPurchase& purchase) {
  GrantHero(purchase.modelId + 1);
  ShowBought(box, purchase);
}

/// Every box that sells heroes has a toast that says when the wallet left a purchase unanswered.
void SayNoAnswerIn(Handle<Component> box) {
  if (!box) return;
  if (SceneObject* notice = box->Object().FindDescendant("WalletNotice"); notice && !notice->ActiveSelf()) {
    PopToast(*box, *notice);
  }
}

/// One purchase of a hero at a time, whichever box offers it.
struct HeroPayment {
  CurrencyPayment payment;
};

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

  const ItemType item = currency == "Coin" ? ItemType::Coin : ItemType::Jewel;
  // The gift returns to whichever module is current when it opens, so a box that gives way has to go first.
  const auto giveWay = [box, purchase, item] {
    if (box && purchase.beforeOffer) purchase.beforeOffer();
    SendStateEvent(item == ItemType::Coin ? EventType::Gift_Coin : EventType::Gift_Jewel, purchase.offerState);
  };
  // No owner: the jewels are spent even if the scene changes before the wallet answers.
  Service<HeroPayment>().payment.Pay(
      {.price = {item, amount},
       .subject = purchase.subject,
       .detail = purchase.detailPrefix + std::to_string(purchase.modelId),
       .goods = Json::MakeObject({{"kind", kHeroLevelGoods}, {"model", purchase.modelId + 1}}),
       .onPaid = [box, purchase] { ShowBought(box, purchase); },
       .onShort = giveWay,
       .onNoAnswer = [box] { SayNoAnswerIn(box); },
       .offersGift = true,
       .retry = [box, purchase] { BuyNextLevel(box, purchase); }});
}

void RegisterHeroGoods() {
  WalletGoods::Register(std::string(kHeroLevelGoods), [](const Json& goods) {
    if (goods["model"].AsInt() <= 0) return false;
    GrantHero(goods["model"].AsInt());
    return true;
  });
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

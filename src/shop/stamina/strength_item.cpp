#include "shop/stamina/strength_item.h"

#include "data/profile/player_data.h"
#include "data/tables/reward_data.h"
#include "online/commerce/velmora_wallet.h"
#include "platform/core/tween.h"
#include "shop/gifts/gift_package_controllor.h"
#include "shop/offer_events.h"

namespace Marbeck::ScriptsUIScene {
namespace {

using Event = CollectInfoEvent::EventType;

constexpr const char* kFlightId = "IconAnimation";
constexpr float kFlightSeconds = 0.6f;
constexpr Vec3 kFlightStart{-130.4f, 1, 0};
constexpr Vec3 kIconRest{-100, 1, 0};

/// Where the stamina counter is, seen from the pack's row.
constexpr Vec3 FlightEnd(int id) {
  return {-367, id * 85 + 96, 0};
}

void CompleteSetPlayerData(int stamina) {
  PlayerData::Instance().AddItemNum(ItemType::Strength, stamina);
  CollectInfoEvent::SendEvent(Event::Strength_Buy, {"Amount of stamina", std::to_string(stamina)});
}

}  // namespace

void StrengthItem::Init(int id) {
  const StrengthData& packs = StrengthData::Instance();
  iItemID = id;
  SetIcon("Picture", "strength_" + std::to_string(id));
  SetCostCountText(packs.GetCostCount(id));
  SetCountText(packs.GetCount(id));
  SetCostTypeImage(packs.GetTypeName(id));
  SetItemType(packs.GetItemType(id));
  OnClick("BuyButton", [this] { BuyButtonOnClick(); });
}

void StrengthItem::SetCountText(int stamina) {
  count = stamina;
  SetText("CountText", "x" + std::to_string(count));
  SetText("CountTipsText", count);
}

void StrengthItem::SetCostCountText(int price) {
  costCount = price;
  SetText("BuyButton/Row/Label", costCount);
}

bool StrengthItem::CanAfford() const {
  return PlayerData::Instance().GetItemNum(itemType) >= costCount;
}

void StrengthItem::BuyButtonOnClick() {
  if (CanAfford()) return SetPlayerData();
  GiftPackageControllor::Instance()->Show(GiftPackageControllor::GiftFor(itemType), [this] { GiftBoxCallBack(); });
  SendStateEvent(itemType == ItemType::Coin ? Event::Gift_Coin : Event::Gift_Jewel, "pop up automatically");
}

void StrengthItem::GiftBoxCallBack() {
  // The gift need not have covered the price.
  if (CanAfford()) SetPlayerData();
}

void StrengthItem::SetPlayerData() {
  const auto onPaid = [row = Handle<StrengthItem>(this), stamina = count] {
    if (row) row->FlyIcon();
    CompleteSetPlayerData(stamina);
  };
  if (itemType == ItemType::Jewel) {
    VelmoraWalletSpend::SpendJewel(costCount, "Buy Strength", "STRENGTH_" + std::to_string(iItemID), nullptr, onPaid);
  } else {
    PlayerData::Instance().ReduceItemNum(itemType, costCount);
    onPaid();
  }
}

void StrengthItem::FlyIcon() {
  // Completed, or another row's icon would be left hanging in the air.
  Tweens::Kill(kFlightId, /*complete=*/true);
  SceneObject& icon = Part("IconForAnimation");
  icon.SetActive(true);
  icon.SetLocalPosition(kFlightStart);
  icon.SetLocalScale(Vec3(0.8f));
  Tweens::LocalMove(icon, FlightEnd(iItemID), kFlightSeconds).SetId(kFlightId).OnComplete([&icon] {
    icon.SetActive(false);
    icon.SetLocalPosition(kIconRest);
    icon.SetLocalScale(Vec3(0.7f));
  });
}

}  // namespace Marbeck::ScriptsUIScene

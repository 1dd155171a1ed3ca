/*
 * Sells one stamina pack. A row reads its price, currency and amount from `StrengthData`, and a
 * tap turns them into a `PriceOrder` that `CurrencyPayment` settles. The row adds no stamina
 * itself: that is done by the handler from `RegisterGoods`, which reads the count from the goods
 * that an order carries. What the row does once paid is to fly its icon.
 */
#include "shop/stamina/strength_item.h"

#include "data/profile/player_data.h"
#include "data/tables/reward_data.h"
#include "online/commerce/wallet_goods.h"
#include "platform/core/tween.h"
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
  // A lower row has farther to rise, so the height grows with the id: 181 for pack 1, 351 for pack
  // 3.
  return {-367, id * 85 + 96, 0};
}

constexpr std::string_view kStaminaGoods = "Stamina";

void CompleteSetPlayerData(int stamina) {
  PlayerData::Instance().AddItemNum(ItemType::Strength, stamina);
  CollectInfoEvent::SendEvent(Event::Strength_Buy, {"Amount of stamina", std::to_string(stamina)});
}

}  // namespace

void StrengthItem::RegisterGoods() {
  WalletGoods::Register(std::string(kStaminaGoods), [](const Json& goods) {
    // Goods with a zero or negative count are refused before the profile is touched, and no
    // purchase event is sent for them.
    if (goods["count"].AsInt() <= 0) return false;
    CompleteSetPlayerData(goods["count"].AsInt());
    return true;
  });
}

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

void StrengthItem::BuyButtonOnClick() {
  PriceOrder order = Order();
  order.onShort = [currency = itemType] {
    SendStateEvent(currency == ItemType::Coin ? Event::Gift_Coin : Event::Gift_Jewel, "pop up automatically");
  };
  order.offersGift = true;
  // The callbacks hold a handle and test it, because the row may be gone by the time they run.
  order.retry = [row = Handle<StrengthItem>(this)] {
    if (row) row->GiftBoxCallBack();
  };
  payment_.Pay(std::move(order));
}

// Pays with the plain order, without the short report, gift offer and retry that a tap adds.
void StrengthItem::GiftBoxCallBack() {
  // The gift need not have covered the price, and then the pack waits for another tap.
  payment_.Pay(Order());
}

PriceOrder StrengthItem::Order() const {
  const auto onPaid = [row = Handle<const StrengthItem>(this)] {
    if (row) row->FlyIcon();
  };
  return {.price = {itemType, costCount},
          .subject = "Buy Strength",
          .detail = "STRENGTH_" + std::to_string(iItemID),
          .goods = Json::MakeObject({{"kind", kStaminaGoods}, {"count", count}}),
          .onPaid = onPaid};
}

void StrengthItem::FlyIcon() const {
  // Completed, or another row's icon would be left hanging in the air.
  Tweens::Kill(kFlightId, /*complete=*/true);
  SceneObject& icon = Part("IconForAnimation");
  icon.SetActive(true);
  icon.SetLocalPosition(kFlightStart);
  icon.SetLocalScale(Vec3(0.8f));
  // Completion hides the icon and puts it back at rest, ready for the next purchase of this pack.
  Tweens::LocalMove(icon, FlightEnd(iItemID), kFlightSeconds).SetId(kFlightId).OnComplete([&icon] {
    icon.SetActive(false);
    icon.SetLocalPosition(kIconRest);
    icon.SetLocalScale(Vec3(0.7f));
  });
}

}  // namespace Marbeck::ScriptsUIScene

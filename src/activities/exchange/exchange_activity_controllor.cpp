/*
 * Draws the exchange box and carries out its trades of colour eggs for prizes. The box reads the
 * prize list and hands one entry to each item, which keeps its own copy and decides from it and
 * the current egg count whether it can be claimed. An in-game reward is paid at once, while a
 * real-world prize first goes through the phone number box. Both ways end in spending eggs, and
 * the egg change event then redraws the box.
 */
#include "activities/exchange/exchange_activity_controllor.h"

#include <algorithm>

#include "activities/phone/phone_number_input_controllor.h"
#include "activities/rewards/prize_boxes.h"
#include "activities/view_parts.h"
#include "data/profile/player_data.h"
#include "data/tables/reward_data.h"
#include "lobby/home/main_interface_controllor.h"
#include "online/commerce/velmora_wallet.h"
#include "platform/core/random.h"
#include "ui/navigation/box_manager.h"

namespace Marbeck::ScriptsUIScene {
namespace {

using Prize = ExchangeActivityData::DataStruct;

int Eggs() {
  return PlayerData::Instance().GetItemNum(ItemType::ColorEgg);
}

// Award ids count from 1 and the server's list from 0, so award 2 looks at entry 1. An entry that
// is absent reads as 0, which means not offered.
bool IsOfferedByServer(const Prize& prize) {
  const ExchangeActivityData& exchange = ExchangeActivityData::Instance();
  return exchange.GetActivityEnable() && exchange.GetServerProbability(prize.awardId - 1) >= 1;
}

void SetTipsCount(const std::vector<Prize>& prizes) {
  const auto tips = std::ranges::count_if(
      prizes, [](const Prize& prize) { return Eggs() > prize.price && !prize.isGet && prize.rest > 0; });
  MainInterfaceControllor::Instance()->SetExchangeActivityCount(static_cast<int>(tips));
}

}  // namespace

void ExchangeActivityItem::Init() {
  OnClick("GetButton", [this] { Claim(); });
}

void ExchangeActivityItem::SetData(Prize item) {
  data = std::move(item);
  // Changes this item's copy alone, not the stored data. It has to come before the texts and
  // buttons, since IsClaimable refuses a real-world prize with a rest of 0.
  if (data.isTrueGift && !IsOfferedByServer(data)) data.rest = 0;
  SetText("TitleText", data.name);
  SetText("Price/Label", data.price);
  SetText("RestText", data.rest);
  SetShown("GetButton", IsClaimable());
  SetShown("GrayButton", !IsClaimable());
  if (data.isTrueGift) return SetText("GrayButton/Label", data.isGet ? "Received" : "Failed to receive");
  const RewardAmount reward = RewardAmount::Parse(data.award);
  ShowReward(Part("Award"), reward.rewardId, reward.count);
}

// Having exactly the price is enough. The rest and the claimed flag limit real-world prizes only,
// so an in-game reward can be bought again as long as the eggs last.
bool ExchangeActivityItem::IsClaimable() const {
  return Eggs() >= data.price && (!data.isTrueGift || (data.rest >= 1 && !data.isGet));
}

void ExchangeActivityItem::Claim() {
  if (!IsClaimable()) return;
  // No eggs are taken yet. If the phone box closes without a valid number, the callback is dropped
  // and the player has lost nothing.
  if (data.isTrueGift) return PhoneNumberInputControllor::Ask(this, [this] { InPutCallBack(); });
  const RewardAmount reward = RewardAmount::Parse(data.award);
  {
    // Each trade is an occasion of its own, and reaches the file in one write with the eggs it cost and what it bought.
    PlayerData& player = PlayerData::Instance();
    const auto held = player.HoldSaves();
    const std::string trade = Random::UniqueName();
    player.ReduceItemNum(ItemType::ColorEgg, data.price);
    VelmoraWalletItem::AddItem(RewardData::Instance().GetItemType(reward.rewardId), reward.count, "Exchange Activity",
                               fmt::format("{}_{}", data.awardId, trade));
    player.SaveData();
  }
  AwardItemBoxControllor::Instance()->InitData(reward.rewardId, reward.count);
  ShowModule(UISceneModuleType::AwardItemBox);
}

void ExchangeActivityItem::InPutCallBack() {
  ExchangeActivityData& exchange = ExchangeActivityData::Instance();
  data.isGet = true;
  // The claim is stored before the eggs are taken, because taking them redraws the box from the
  // stored list. In the other order the redraw would read the old flag and could offer the prize
  // again.
  exchange.SetItemData(data);
  exchange.SaveData();
  PlayerData::Instance().ReduceItemNum(ItemType::ColorEgg, data.price);
  exchange.SendAwardInfo(data.awardId);
}

void ExchangeActivityControllor::Init() {
  RegisterInstance();
  CloseOnClick();
  for (ExchangeActivityItem* item : Object().AllInChildren<ExchangeActivityItem>()) item->Init();
  // Every claim costs eggs, so this also brings the prizes up to date after one.
  PlayerData::Instance().EggChangeEvent.Connect(this, [this](int) { InitData(); });
  OnProfileReplaced([this] { InitData(); });
  InitData();
}

void ExchangeActivityControllor::Show() {
  PopupBox::Show();
  InitData();
  ExchangeActivityData::Instance().InitFromServer();
}

void ExchangeActivityControllor::InitData() const {
  ExchangeActivityData& exchange = ExchangeActivityData::Instance();
  SetText("DataTimeText", exchange.GetTimeString());
  SetText("EggCount/Label", Eggs());
  const std::vector<Prize> prizes = exchange.GetItemList();
  const auto itemArray = Object().AllInChildren<ExchangeActivityItem>();
  // Items are matched to prizes by their order in the box. The box must not hold more items than
  // the list has entries, or at() throws.
  for (std::size_t i = 0; i < itemArray.size(); ++i) itemArray[i]->SetData(prizes.at(i));
  SetTipsCount(prizes);
}

}  // namespace Marbeck::ScriptsUIScene

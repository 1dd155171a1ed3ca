/*
 * Lists the lucky numbers with their rewards and lets each earned one be claimed. Every row finds
 * its digits and its profile flag through NumberOf, so the item code is the same for all numbers.
 * Claim clears the flag, adds the reward and raises `claimed`, which the controller answers with
 * SaveAndRefresh. ShowState of the controller updates the rows and returns how many can be
 * claimed.
 */
#include "activities/centre/lucky_numbers_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/profile/player_data.h"
#include "data/tables/activity_data.h"
#include "online/commerce/velmora_wallet.h"
#include "platform/core/enum_names.h"
#include "platform/core/fields.h"
#include "platform/core/random.h"

namespace Marbeck::ScriptsUIScene {
namespace {

/// A lucky number's digits, and its flag in the profile.
struct LuckyNumber {
  const char* digits;
  // Pointers to the profile's getter and setter for this number, called on the PlayerData
  // instance.
  bool (PlayerData::*isEarned)();
  void (PlayerData::*setEarned)(bool);
};

const LuckyNumber& NumberOf(LuckyNumbersType type) {
  static constexpr LuckyNumber kNumbers[] = {
      {"1", &PlayerData::GetLuckyNumbersOneState, &PlayerData::SetLuckyNumbersOneState},
      {"6", &PlayerData::GetLuckyNumbersSixState, &PlayerData::SetLuckyNumbersSixState},
      {"8", &PlayerData::GetLuckyNumbersEightState, &PlayerData::SetLuckyNumbersEightState},
      {"168", &PlayerData::GetLuckyNumbersOneSixEightState, &PlayerData::SetLuckyNumbersOneSixEightState},
  };
  // The enum value is the index, so the entries must keep the order of LuckyNumbersType, and a new
  // type needs its entry here.
  return kNumbers[static_cast<int>(type)];
}

}  // namespace

void LuckyNumbersItem::Init(int id) {
  const LuckyNumbersData& table = LuckyNumbersData::Instance();
  luckyNumbersType = table.GetLuckyNumbersType(id);
  AwardType = table.GetAwardType(id);
  AwardCount = table.GetAwardCount(id);
  SetText("Digits", NumberOf(luckyNumbersType).digits);
  SetText("DescText", table.GetDesc(id));
  ShowReward(Part("Award"), AwardType, AwardCount);
  OnClick("GetButton", [this] { Claim(); }, SoundName::CashMachine);
}

bool LuckyNumbersItem::IsEarned() const {
  return (PlayerData::Instance().*NumberOf(luckyNumbersType).isEarned)();
}

bool LuckyNumbersItem::ShowState() const {
  const bool isEarned = IsEarned();
  SetShown("GetButton", isEarned);
  SetShown("Frame", isEarned);
  SetShown("Unfinished", !isEarned);
  return isEarned;
}

void LuckyNumbersItem::Claim() {
  // A second click finds the flag already cleared and pays nothing.
  if (!IsEarned()) return;
  {
    // The number can be earned again, so each claim of it is counted: the claim and its reward reach the file in one
    // write.
    PlayerData& player = PlayerData::Instance();
    const auto held = player.HoldSaves();
    (player.*NumberOf(luckyNumbersType).setEarned)(false);
    // A fresh name for each claim keeps repeated claims of the same number apart in the wallet's
    // record.
    const std::string claim = Random::UniqueName();
    VelmoraWalletItem::AddItem(static_cast<ItemType>(AwardType), AwardCount, "Lucky Numbers",
                               fmt::format("{}_{}", EnumName(luckyNumbersType), claim));
    player.SaveData();
  }
  // Raised outside the block above, when `held` is gone, so the listener's own save isn't part of
  // the held one.
  claimed.Raise();
  PlayEffect(Part("RewardParticle"));
}

void LuckyNumbersController::Describe(Fields& fields) {
  fields("ySpacing", ySpacing);
}

void LuckyNumbersController::Build() {
  for (int id = 1; id <= LuckyNumbersData::Instance().GetDataRow(); ++id) {
    // Rows run downwards from 0: with a ySpacing of 85, the second stands at -85 and the third at
    // -170.
    auto& row =
        rows_.Add<LuckyNumbersItem>("luckyNumbersItem", Part("Content"), "LuckyNumbersItem" + std::to_string(id),
                                    {0, -ySpacing * static_cast<float>(id - 1), 0});
    row.Init(id);
    row.claimed.Connect(this, [this] { SaveAndRefresh(); });
  }
}

int LuckyNumbersController::ShowState() {
  // Counting visits each row, and the predicate itself switches that row's button, frame and
  // unfinished mark.
  return static_cast<int>(
      std::ranges::count_if(Object().AllInChildren<LuckyNumbersItem>(), &LuckyNumbersItem::ShowState));
}

}  // namespace Marbeck::ScriptsUIScene

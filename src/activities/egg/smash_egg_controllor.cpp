/*
 * Runs the egg draw from click to prize. SmashEggOnCick spends a turn through the base class,
 * which calls DrawPrize and stores the result as owed before the Smash routine starts. The routine
 * pays that prize when the egg breaks, and if the show is cut short the base class calls
 * StopTurnShow and pays it instead. `rewardIndex` carries the drawn prize from DrawPrize to the
 * award box and the phone number request, and `isSmashing` blocks a second hit or closing
 * meanwhile.
 */
#include "activities/egg/smash_egg_controllor.h"

#include <utility>

#include "activities/egg/smash_egg_data.h"
#include "activities/phone/phone_number_input_controllor.h"
#include "activities/rewards/prize_boxes.h"
#include "activities/view_parts.h"
#include "data/profile/player_data.h"
#include "data/tables/reward_data.h"
#include "lobby/home/main_interface_controllor.h"
#include "online/commerce/velmora_wallet.h"
#include "platform/core/log.h"
#include "platform/render/animation/animator.h"
#include "ui/audio/audio_manger.h"
#include "ui/navigation/box_manager.h"

namespace Marbeck::ScriptsUIScene {
namespace {

/// When the hammer lands in its animation.
constexpr float kKnockSeconds[] = {0.25f, 0.55f, 1};
// Longer than the last knock at 1 second, so all the knocks fall before the hammer is hidden. The
// egg breaks at 1.3 + 0.2 = 1.5 seconds and is whole again 2 seconds later.
constexpr float kSwingSeconds = 1.3f;
constexpr float kBurstSeconds = 0.2f;
constexpr float kBrokenSeconds = 2;
// Groups the delayed knocks so that StopTurnShow can cancel them together.
constexpr const char* kKnock = "Knock";

// The entries follow the field order of DailyLedger. The name at the end is also the key of the
// owed prize in the device notes, so changing it would lose sight of a prize stored under the old
// one.
constexpr DailyLedger kLedger{
    &PlayerData::GetLastSmashDate,
    &PlayerData::SetLastSmashDate,
    &PlayerData::GetLastSmashRecoverLT,
    &PlayerData::SetLastSmashRecoverLT,
    &PlayerData::GetUseSmashTime,
    &PlayerData::SetUseSmashTime,
    "SmashEgg",
};

}  // namespace

void SmashEggControllor::Init() {
  RegisterInstance();
  OnSilentClick("CloseButton", [this] {
    if (!isSmashing) Close();
  });
  for (const char* button : {"HitButton", "EggButton"}) OnSilentClick(button, [this] { SmashEggOnCick(); });
  // The data must be loaded before SetData shows it and before its limits are handed to the
  // cool-down.
  SmashEggData::Instance().Init();
  SetData();
  SetUpCoolDown(kLedger, SmashEggData::Instance().GetLimits());
}

void SmashEggControllor::Back() {
  if (CoolDown().IsReady() && !isSmashing) Hide();
}

void SmashEggControllor::SetData() const {
  const SmashEggData& data = SmashEggData::Instance();
  SetText("Title", data.GetTitle());
  SetText("DesText", data.GetDes());
  const std::vector<AwardItemStruct>& prizes = data.GetItemList();
  const SceneObject& slots = Part("Prizes");
  for (int i = 0; i < slots.ChildCount(); ++i) {
    // Slots without a prize are hidden: three prizes in five slots leave the last two inactive.
    // Prizes beyond the number of slots are not shown.
    slots.Child(i)->SetActive(i < std::ssize(prizes));
    if (i < std::ssize(prizes)) ShowReward(*slots.Child(i), prizes[i].rewardId, prizes[i].rewardCount);
  }
}

void SmashEggControllor::ShowCoolDown() {
  SetText("TimeText", CoolDown().Caption("Smash Egg", "Come back tomorrow"));
  SetCanSmash(CoolDown().IsReady());
}

void SmashEggControllor::SetCanSmash(bool isCanSmash) const {
  SetShown("HitButton", isCanSmash);
  SetShown("GrayHitButton", !isCanSmash);
  MainInterfaceControllor::Instance()->SetSmashEggCount(isCanSmash ? 1 : 0);
}

void SmashEggControllor::SmashEggOnCick() {
  // UseTurn spends a turn without checking, so both conditions have to be tested here.
  if (!CoolDown().IsReady() || isSmashing) return;
  UseTurn();
  StartRoutine(Smash());
}

Routine SmashEggControllor::Smash() {
  isSmashing = true;
  SetShown("Hammer", true);
  for (const char* actor : {"Hammer", "FullEgg"}) Part<Animator>(actor).Play("SmashEgg");
  for (const float seconds : kKnockSeconds) {
    // These calls run apart from the routine, so stopping the routine doesn't stop them.
    CallAfter(
        seconds,
        [this] {
          PlaySound(SoundName::ShellHit);
          PlayEffect(Part("Knock"));
        },
        kKnock);
  }
  co_await WaitSeconds(kSwingSeconds);

  SetShown("Hammer", false);
  PlayEffect(Part("EffectPart"));
  PlaySound(SoundName::ShieldBroken);
  co_await WaitSeconds(kBurstSeconds);

  SetShown("FullEgg", false);
  SetShown("HalfEgg", true);
  GetReward();
  co_await WaitSeconds(kBrokenSeconds);

  ShowWholeEgg();
  isSmashing = false;
}

void SmashEggControllor::ShowWholeEgg() const {
  SetShown("HalfEgg", false);
  SetShown("EffectPart", false);
  SetShown("FullEgg", true);
  Part<Animator>("FullEgg").Play("Appear");
}

void SmashEggControllor::GetReward() {
  // Paid before the award box opens; a show cut short after this point finds nothing owed and pays
  // nothing twice.
  PayPrize();
  const std::vector<AwardItemStruct>& prizes = SmashEggData::Instance().GetItemList();
  if (prizes.empty()) return;
  const AwardItemStruct& prize = prizes[rewardIndex];
  AwardItemBoxControllor::Instance()->InitData(prize.rewardId, prize.rewardCount, [this] { GetPhoneNumber(); });
  ShowModule(UISceneModuleType::AwardItemBox);
}

Json SmashEggControllor::DrawPrize() {
  const SmashEggData& data = SmashEggData::Instance();
  if (data.GetItemList().empty()) {
    Log::Error("[SmashEgg] The configuration holds no prize.");
    return {};
  }
  // When the draw yields no index, the previous one stays in use.
  rewardIndex = data.Draw().value_or(rewardIndex);
  const AwardItemStruct& prize = data.GetItemList()[rewardIndex];
  // A real-world gift isn't added to the wallet: the empty result makes GrantPrize do nothing, and
  // GetPhoneNumber takes over once the prize is confirmed.
  if (prize.isTrueGift) return {};
  return Json::MakeObject({{"rewardId", prize.rewardId}, {"rewardCount", prize.rewardCount}});
}

void SmashEggControllor::GrantPrize(const Json& prize, std::string_view occasion) {
  if (!prize.IsObject()) return;
  const ItemType type = RewardData::Instance().GetItemType(prize["rewardId"].AsInt());
  VelmoraWalletItem::AddItem(type, prize["rewardCount"].AsInt(), "Smash Egg", occasion);
}

void SmashEggControllor::StopTurnShow() {
  // Clears the flag and tests its old value in one step, so an idle box is left untouched.
  if (!std::exchange(isSmashing, false)) return;
  CancelCalls(kKnock);
  SetShown("Hammer", false);
  ShowWholeEgg();
}

void SmashEggControllor::GetPhoneNumber() const {
  if (!SmashEggData::Instance().GetItemList().at(rewardIndex).isTrueGift) return;
  PhoneNumberInputControllor::Ask(this, [this] { SendInfo(); });
}

void SmashEggControllor::SendInfo() const {
  // The index counts from 0 and the number sent from 1, so the first prize goes out as 1.
  SmashEggData::SendAwardInfo(rewardIndex + 1);
}

}  // namespace Marbeck::ScriptsUIScene

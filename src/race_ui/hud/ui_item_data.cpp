/*
 * Runs one item's button, from the press to the end of its cooldown. Init picks the item's row in
 * kItems, and the rest of the code reads what differs between items from there. Press refuses,
 * opens the pack offer, takes one from the stock or asks for jewels. A stocked item goes straight
 * to CompleteUse, while a jewel purchase names the goods kind whose handler, registered in Init,
 * calls it. Fire uses the prop and starts the cooldown.
 */
#include "race_ui/hud/ui_item_data.h"

#include "data/profile/player_data.h"
#include "data/tables/prop_data.h"
#include "online/collect_info_event.h"
#include "online/commerce/wallet_goods.h"
#include "platform/core/fields.h"
#include "platform/core/time.h"
#include "platform/text/numbers.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "race/cars/player_car_control.h"
#include "race/flow/game_data.h"
#include "race/flow/race_time.h"
#include "race/items/create_prop_manager.h"
#include "race/props/prop_control.h"
#include "race_ui/hud/prop_tips.h"
#include "shop/offers/commerce_rules.h"
#include "ui/navigation/box_manager.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck::ScriptsUI {

/// All that tells one item's button from another's.
struct BoughtItem {
  ItemType type;
  PropType prop;
  // The profile's signal for this item's stock, which redraws the button's number.
  PlayerDataChangeHandler<int> PlayerData::* countChanged;
  /// The button does nothing while this holds of the player's car.
  bool PropControl::* isInEffect;
  const char* walletSubject;
  const char* walletDetailPrefix;
  CollectInfoEvent::EventType event;
};

namespace {

using Event = CollectInfoEvent::EventType;

constexpr const char* kCoolDownRoutine = "HideClippedSprite";
// The fly bomb has no effect that lasts on the car, so its flag is null and never blocks a press.
constexpr BoughtItem kItems[] = {
    {ItemType::SpeedUp, PropType::SpeedUp, &PlayerData::SpeedUpChangeEvent, &PropControl::isSpeedUp, "Use Speed Up",
     "GAME_SPEEDUP_", Event::Prop_SpeedUp},
    {ItemType::FlyBomb, PropType::FlyBmob, &PlayerData::FlyBombChangeEvent, nullptr, "Use Fly Bomb", "GAME_FLYBOMB_",
     Event::Prop_FlyBomb},
    {ItemType::ProtectShield, PropType::Shield, &PlayerData::ShieldChangeEvent, &PropControl::isShield, "Use Shield",
     "GAME_SHIELD_", Event::Prop_Shield},
};

PropControl& PlayerProps() {
  return *PlayerCarControl::Instance()->propCon;
}

std::string SelectedLevel() {
  return std::to_string(PlayerData::Instance().GetSelectedLevel());
}

}  // namespace

void UIItemData::Describe(Fields& fields) {
  fields.Required("ClippedSprite", ClippedSprite);
}

void UIItemData::Init(ItemType type) {
  SkillType = type;
  // The type must have a row in kItems, because item_ is followed on the next line.
  item_ = std::ranges::find(kItems, type, &BoughtItem::type);
  skillTime = PropConfigData::Instance().GetSkillTime(PropId(item_->prop));
  PlayerData& profile = PlayerData::Instance();
  // The signal reports only changes, so the present stock is drawn by hand first.
  SetNumberText(profile.GetItemNum(type));
  (profile.*item_->countChanged).Connect(this, [this](int count) { SetNumberText(count); });
  // Only this race can use what it bought: once it is over, the jewels of an answer that comes late come back.
  WalletGoods::Register(
      GoodsKind(),
      [this](const Json&) {
        if (!PlayerProps().IsActive()) return false;
        CompleteUse();
        return true;
      },
      this);
}

// Registration and payment both build the kind here, which keeps them equal. SkillType has to be
// set before the first call.
std::string UIItemData::GoodsKind() const {
  return fmt::format("RaceItem{}", EnumName(SkillType));
}

bool UIItemData::IsInEffect() const {
  return item_->isInEffect && PlayerProps().*item_->isInEffect;
}

// Only the shield comes as a pack, and in one edition it is sold at a price like the other items.
bool UIItemData::IsSoldAsPack() const {
  return SkillType == ItemType::ProtectShield && !IsEdition(PayVersionItemType::Telvoss);
}

void UIItemData::Press() {
  // Comes before the sound, so a cooling button is silent as well as idle.
  if (coolFlag) return;
  PlaySound(SoundName::ButtonClick);

  PlayerData& profile = PlayerData::Instance();
  const bool isOwned = profile.GetItemNum(SkillType) >= 1;
  // An empty shield button leads to the pack offer, never to a jewel payment, and does so even
  // while a shield is in effect.
  if (!isOwned && IsSoldAsPack()) {
    if (!CommerceRules::CanBeBought(PayType::SheildGift)) return;
    // Set before the box opens, so the race stands still behind it.
    GameData::Instance()->IsPause = true;
    return ShowModule(UISceneModuleType::ProtectShield);
  }
  // Checked before anything is spent, so neither stock nor jewels go on an effect that is already
  // running.
  if (IsInEffect()) return;
  if (!isOwned) return BuyWithJewels();
  profile.ReduceItemNum(SkillType, 1);
  CompleteUse();
}

void UIItemData::BuyWithJewels() {
  payment_.Pay({.price = {ItemType::Jewel, ParseInt(BuySkillData::Instance().GetCost(SkillType)).value_or(0)},
                .subject = item_->walletSubject,
                .detail = item_->walletDetailPrefix + SelectedLevel(),
                .goods = Json::MakeObject({{"kind", GoodsKind()}}),
                .owner = this,
                .onShort = [] { GameData::Instance()->IsPause = true; },
                .onNoAnswer =
                    [] {
                      // The tips belong to the HUD and may not exist.
                      if (auto* tips = PropTips::Instance()) tips->ShowNoAnswer();
                    },
                .offersGift = true,
                .retry =
                    [self = Handle(this)] {
                      // The button may be gone by the time of the retry, hence the handle. Going
                      // through Press again repeats every check, including the stock.
                      if (self) self->Press();
                    }});
}

void UIItemData::CompleteUse() {
  Fire();
  // A free bomb goes through Fire alone, so it skips this step and the event below.
  if (SkillType == ItemType::SpeedUp) CreatePropManager::Instance()->InsertGruop();
  CollectInfoEvent::SendEvent(item_->event,
                              {"Select mode", PlayerData::Instance().GetGameMode(), "Choose a level", SelectedLevel()});
}

void UIItemData::Fire() {
  // A slow wallet may answer when the cars are gone.
  if (!PlayerProps().IsActive()) return;
  // The cooldown follows the use, whether the item was stocked, bought or free.
  PlayerProps().UsePropByType(item_->prop);
  ShowClippedEffect();
}

void UIItemData::SetNumberText(int number) const {
  const BuySkillData& prices = BuySkillData::Instance();
  // With none left, a priced item swaps its number for the cost, and a pack item keeps showing
  // "X0". With three left, both show "X3".
  const bool showsPrice = number <= 0 && !IsSoldAsPack();
  const bool costsJewels = prices.GetBuyType(SkillType) == "Jewel";
  SetShown("UINumberText", !showsPrice);
  SetText("UINumberText", "X" + std::to_string(number));
  SetShown("UIJewelCostObj", showsPrice && costsJewels);
  SetShown("UICoinCostObj", showsPrice && !costsJewels);
  SetText(costsJewels ? "UIJewelCostObj/Label" : "UICoinCostObj/Label", prices.GetCost(SkillType));
  const bool offersPack = number <= 0 && IsSoldAsPack();
  // Where the pack isn't sold, an empty button has nothing to give and shows it.
  const bool isEmpty = offersPack && !CommerceRules::CanBeBought(PayType::SheildGift);
  SetShown("ProtectShieldParticle", offersPack && !isEmpty);
  // Set at every change of stock, so a button that was switched off works again once the count
  // rises.
  Get<Button>()->SetInteractable(!isEmpty);
}

void UIItemData::ShowClippedEffect() {
  // A hidden button starts no routine, so its coolFlag stays as it was.
  if (!Object().ActiveInHierarchy()) return;
  // A cooldown that is still running is replaced, and the new one starts from the full skillTime.
  StopRoutine(kCoolDownRoutine);
  StartRoutine(HideClippedSprite(), kCoolDownRoutine);
}

Routine UIItemData::HideClippedSprite() {
  coolFlag = true;
  ClippedSprite->Object().SetActive(true);
  // With a skillTime of 0 the loop is skipped, so nothing is divided by zero and the button is
  // free at once.
  for (float coolTime = skillTime; coolTime > 0;) {
    // With 2 of 5 seconds left, 0.4 of the overlay remains.
    ClippedSprite->fillAmount = coolTime / skillTime;
    co_await NextFrame();
    // The cooldown stands still while the race is paused.
    if (!IsRacePaused()) coolTime -= Time::Delta();
  }
  HideClippedEffect();
}

// Frees the button and stops the routine, so a call in mid-cooldown also ends it for good.
void UIItemData::HideClippedEffect() {
  coolFlag = false;
  ClippedSprite->fillAmount = 0;
  ClippedSprite->Object().SetActive(false);
  StopRoutine(kCoolDownRoutine);
}

}  // namespace Marbeck::ScriptsUI

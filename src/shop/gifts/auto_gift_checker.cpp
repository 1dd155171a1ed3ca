/*
 * Decides which gift opens by itself when the player enters a screen. The Count methods raise a
 * counter and ask AutoGiftCheck(gift, entry), which joins the gift's own conditions, the end of
 * the guide, the sale rules and the offer's limit switches with the frequency rule of the other
 * overload. ForeseeAutoGiftCheck looks ahead by passing a counter plus one. The counters and
 * opening levels sit in one shared GiftState.
 */
#include "shop/gifts/auto_gift_checker.h"

#include <algorithm>

#include "data/profile/owned_heroes.h"
#include "data/profile/player_data.h"
#include "data/tables/model_data.h"
#include "online/collect_info_event.h"
#include "shop/gifts/gift_package_controllor.h"
#include "shop/offers/commerce_rules.h"
#include "shop/offers/pay_json_data.h"
#include "shop/shop_links.h"
#include "ui/navigation/box_manager.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck::ScriptsUI {
namespace {

using enum AutomaticGiftName;
using Event = CollectInfoEvent::EventType;

constexpr int kLastSignInDay = 7;

PayJsonData& Offers() {
  return PayJsonData::Instance();
}

int ChallengeLevel() {
  return PlayerData::Instance().GetCurrentChallengeLevel();
}

/// The levels from which the gifts open, read once, and the entries counted since the app started.
struct GiftState {
  const int OpenMirtaneGiftLevel = Offers().GetMinLevelToShow(PayType::MirtaneGift);
  const int OpenDoubleCoinLevel = Offers().GetMinLevelToShow(PayType::MultiCoin);
  const int OpenOneKeyToFullLevel = Offers().GetMinLevelToShow(PayType::OneKey2FullLV);
  const int OpenZeranJiaZhuLevel = Offers().GetMinLevelToShow(PayType::CharactersGift);
  const int OpenNewPlayerGiftLevel = Offers().GetMinLevelToShow(PayType::NewPlayerGift);

  int _iEnterMainInterfaceTimes = 0;
  int _iEnterLevelSelectTimes = 0;
  int _iEnterModelUpgradeTimes = 0;
};

GiftState& State() {
  return Service<GiftState>();
}

PayType OfferOf(AutomaticGiftName gift) {
  switch (gift) {
    case DoubleCoin:
      return PayType::MultiCoin;
    case OneKeyToFullLevel:
      return PayType::OneKey2FullLV;
    case HuiKuiBigGift:
      return PayType::MirtaneGift;
    case ZeranJiaZhu:
      return PayType::CharactersGift;
    case ZeranZhaohuan:
      return PayType::ZeranZhaohuan;
    case NewPlayerGift:
      return PayType::NewPlayerGift;
  }
}

// The level binds only while the offer's level limit is on. With openLevel 10, level 3 passes if
// the limit is off and fails if it is on, and level 10 passes either way.
bool LevelAllows(PayType offer, int openLevel) {
  return ChallengeLevel() >= openLevel || !Offers().GetLevelLimitActiveState(offer);
}

// With the date limit off every day will do; with it on, the sign-in count has to be one of the
// listed days.
bool DateAllowsLimitedGift() {
  return !Offers().GetDateLimitActiveState(PayType::MirtaneGift) || AutoGiftChecker::DateLimitedCheck();
}

bool MeetsOwnConditions(AutomaticGiftName gift) {
  PlayerData& profile = PlayerData::Instance();
  const PayType offer = OfferOf(gift);
  switch (gift) {
    case DoubleCoin:
      return !profile.GetUIGuideState(UIGuideType::LeftRoleGuide) && profile.GetForeverDoubleCoin() != 1 &&
             LevelAllows(offer, State().OpenDoubleCoinLevel);
    case OneKeyToFullLevel:
      return Offers().GetIsActivedState(offer) && !profile.GetOneKeyToFullLevelGetedState() &&
             LevelAllows(offer, State().OpenOneKeyToFullLevel);
    case HuiKuiBigGift:
      return Offers().GetIsActivedState(offer) && !profile.CheckHasGetedHuiKuiBigGiftState(Offers().GetGiftID(offer)) &&
             LevelAllows(offer, State().OpenMirtaneGiftLevel) && DateAllowsLimitedGift();
    // The role pack drops out once every hero is owned, and is held back while ShowModuleType is
    // LockTip.
    case ZeranJiaZhu:
      return GlobalConst::Instance().ShowModuleType != UISceneModuleType::LockTip &&
             !AutoGiftChecker::CheckGetedAllZerandorState() && LevelAllows(offer, State().OpenZeranJiaZhuLevel);
    // The summon has no condition here; bIsRandomModel checks its level before asking.
    case ZeranZhaohuan:
      return true;
    case NewPlayerGift:
      return !profile.GetUIGuideState(UIGuideType::LeftRoleGuide) && !profile.GetHuiKuiMiniGiftState() &&
             LevelAllows(offer, State().OpenNewPlayerGiftLevel);
  }
}

// Stricter than LevelAllows: the level is required even where the offer's level limit is off.
bool IsDueFromLevel(AutomaticGiftName gift, int openLevel, int entry) {
  return ChallengeLevel() >= openLevel && AutoGiftChecker::AutoGiftCheck(gift, entry);
}

void Open(UISceneModuleType module, Event event) {
  ShowModule(module);
  CollectInfoEvent::SendGiftEvent(event, GiftEventType::Auto);
}

}  // namespace

void AutoGiftChecker::CountMainInterfaceEntry() {
  if (IsNoAutoGiftVer()) return;
  // Returns before counting. While the role pack's level and the limited gift's date both bar
  // their gifts, entries leave the counter alone, so the first entry that gets past here is still
  // number 1.
  if (!LevelAllows(PayType::CharactersGift, State().OpenZeranJiaZhuLevel) && !DateAllowsLimitedGift()) return;

  const int entry = ++State()._iEnterMainInterfaceTimes;
  // The role pack goes first, and the limited gift is asked only when the pack isn't due, so one
  // entry opens one gift at most.
  if (AutoGiftCheck(ZeranJiaZhu, entry)) {
    Open(UISceneModuleType::ZerandorFamily, Event::Gift_ZeranBrother);
  } else if (auto* giftBox = GiftPackageControllor::Instance(); giftBox && AutoGiftCheck(HuiKuiBigGift, entry)) {
    // This box serves many offers and has to be told which one, so it is opened through its own
    // Show and the event is sent separately.
    giftBox->Show(PayType::MirtaneGift);
    CollectInfoEvent::SendGiftEvent(Event::Gift_LimitTime, GiftEventType::Auto);
  }
}

void AutoGiftChecker::CountLevelSelectEntry() {
  if (IsNoAutoGiftVer()) return;
  // Counted before the level check, so entries made below the new-player gift's level count as
  // well. A player who reaches that level by the fourth entry is checked with entry 4, not 1.
  const int entry = ++State()._iEnterLevelSelectTimes;
  // This level also bars the double-coin gift, even where that gift's own level is lower.
  if (ChallengeLevel() < State().OpenNewPlayerGiftLevel) return;

  if (AutoGiftCheck(NewPlayerGift, entry)) {
    Open(UISceneModuleType::NewPlayerGift, Event::Gift_NewPlayerGet);
  } else if (IsDueFromLevel(DoubleCoin, State().OpenDoubleCoinLevel, entry)) {
    Open(UISceneModuleType::DoubleCoin, Event::Gift_DoubleCoin);
  }
}

void AutoGiftChecker::CountModelUpgradeEntry() {
  if (IsNoAutoGiftVer() || ChallengeLevel() < State().OpenOneKeyToFullLevel) return;
  // The counter is raised only after the level check above, so here, unlike on the level map,
  // entries below the level don't count.
  if (!AutoGiftCheck(OneKeyToFullLevel, ++State()._iEnterModelUpgradeTimes)) return;
  // Prepares the upgrade box before its module is shown.
  Service<ShopHeroDetail>().InitFullUpgradeBox();
  Open(UISceneModuleType::OneKeyToFullLevel, Event::Gift_OneKeyFullLevel);
}

int AutoGiftChecker::iEnterMainInterfaceTimes() {
  return State()._iEnterMainInterfaceTimes;
}

int AutoGiftChecker::iEnterLevelSelectTimes() {
  return State()._iEnterLevelSelectTimes;
}

int AutoGiftChecker::iEnterModelUpgradeTimes() {
  return State()._iEnterModelUpgradeTimes;
}

bool AutoGiftChecker::AutoGiftCheck(AutomaticGiftName giftName, int curTimes) {
  if (IsNoAutoGiftVer() || !MeetsOwnConditions(giftName) || !PlayerData::Instance().GetIsUIGuideEnd()) return false;
  const PayType offer = OfferOf(giftName);
  // A copy of the document that an older version stored, or that the host patched, may still switch it on.
  if (!CommerceRules::CanBeBought(offer)) return false;
  // An offer with neither limit switched on doesn't open by itself, whatever its frequency
  // parameter says.
  const bool isAutomatic = Offers().GetLevelLimitActiveState(offer) || Offers().GetDateLimitActiveState(offer);
  return isAutomatic && AutoGiftCheck(Offers().GetParameterA(offer), curTimes);
}

// With a = 3 the entries 1, 4 and 7 pass, as each leaves the remainder 1. The values 0 and 1 need
// their own branches: 0 can't be a divisor, and a remainder by 1 is always 0, so it would never
// match.
bool AutoGiftChecker::AutoGiftCheck(int a, int curTimes) {
  if (IsNoAutoGiftVer()) return false;
  if (a == 0) return curTimes == 1;
  if (a == 1) return curTimes != 1;
  return curTimes % a == 1;
}

bool AutoGiftChecker::ForeseeAutoGiftCheck(AutomaticGiftName giftName) {
  // The counters are read and not raised, so asking any number of times uses up no entry.
  const GiftState& state = State();
  switch (giftName) {
    case DoubleCoin:
      return IsDueFromLevel(giftName, state.OpenDoubleCoinLevel, state._iEnterLevelSelectTimes + 1);
    case NewPlayerGift:
      return IsDueFromLevel(giftName, state.OpenNewPlayerGiftLevel, state._iEnterLevelSelectTimes + 1);
    case OneKeyToFullLevel:
      return IsDueFromLevel(giftName, state.OpenOneKeyToFullLevel, state._iEnterModelUpgradeTimes + 1);
    case HuiKuiBigGift:
      return IsDueFromLevel(giftName, state.OpenMirtaneGiftLevel, state._iEnterMainInterfaceTimes + 1);
    case ZeranJiaZhu:
    case ZeranZhaohuan:
      return AutoGiftCheck(giftName, 0);
  }
}

bool AutoGiftChecker::IsGiftWaitingOnLevelMap() {
  return ForeseeAutoGiftCheck(AutomaticGiftName::DoubleCoin) && iEnterLevelSelectTimes() == 0;
}

bool AutoGiftChecker::IsNoAutoGiftVer() {
  const PlatformSetting* host = PlatformSetting::Instance();
  // Without a PlatformSetting the answer is false, so automatic gifts stay on. CTypeGiftBagEnabled
  // also answers false then, which keeps its gift closed.
  return host && host->IsNoAotuGiftVer();
}

bool AutoGiftChecker::CTypeGiftBagEnabled() {
  const PlatformSetting* host = PlatformSetting::Instance();
  return host && host->IsCTypeBag() && !PlayerData::Instance().GetCTypeBagState();
}

bool AutoGiftChecker::bIsRandomModel() {
  // The summon's level is read from the offers at each call, since GiftState keeps none for it.
  return LevelAllows(PayType::ZeranZhaohuan, Offers().GetMinLevelToShow(PayType::ZeranZhaohuan)) &&
         AutoGiftCheck(ZeranZhaohuan, iEnterMainInterfaceTimes() + 1);
}

int AutoGiftChecker::MaxModelLevelOpenOneKeyToFull() {
  return Offers().GetMaxRoleLevelToShow(PayType::OneKey2FullLV);
}

bool AutoGiftChecker::DateLimitedCheck() {
  // Counts above 7 are taken as 7: at 12 sign-ins the list is searched for 7, so a list that
  // contains 7 keeps matching from the seventh sign-in on.
  const int day = std::min(PlayerData::Instance().GetSignInTimes(), kLastSignInDay);
  return !IsNoAutoGiftVer() && std::ranges::count(Offers().GetSignInDaysToShow(PayType::MirtaneGift), day) > 0;
}

bool AutoGiftChecker::CheckGetedAllZerandorState() {
  // Hero types start at 1 and include the count itself. The first one not owned ends the search,
  // and a count of 0 gives true.
  for (int type = 1; type <= ModelData::Instance().GetUseModelDataCount(); ++type) {
    if (!OwnsHero(type)) return false;
  }
  return true;
}

}  // namespace Marbeck::ScriptsUI

/*
 * Turns the host's named text messages into settings. `ApplySettingMessage` looks the name up in
 * two tables: switches, which are described by data alone, and the rest, each with a function of
 * its own. The bridge holds the values for this run, and many are written to the profile too, from
 * which `PlatformSetting::Init` reads several back at the next start. Switches and numbered
 * members are parsed before anything is touched, so a bad text leaves both places as they were.
 */
#include "ui/shell/setting_messages.h"

#include <algorithm>

#include "data/profile/player_data.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/text/numbers.h"
#include "ui/links/shell_links.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck::ScriptsPublic {
namespace {

using Bridge = PlatformSetting;
using Profile = PlayerData;

/// A message whose text is "true" or "false". Any of its effects may be absent.
struct SwitchMessage {
  std::string_view name;
  std::string_view logPrefix;
  // Null for a message that has no value on the bridge, such as `SetPayVersionEnable`.
  bool Bridge::* field = nullptr;
  // Null for a value that isn't saved by its message, so it lasts for this run.
  void (*store)(Profile&, bool) = nullptr;
};

/// A message that reads its text itself.
struct TextMessage {
  std::string_view name;
  // Gets the raw text and has to reject what it can't use.
  void (*apply)(Bridge&, const std::string&);
};

// Wraps a member setter in a plain function, so that its address fits `SwitchMessage::store` and
// the table can be `constexpr`.
template <auto kSetter>
void Store(Profile& profile, bool value) {
  (profile.*kSetter)(value);
}

/// Closing the activity makes its next opening start afresh.
void StoreGamePlayingActivity(Profile& profile, bool isOpen) {
  // Read before the next line overwrites the flag. A first "true" finds it down and resets the
  // progress; a repeated "true" finds it up and keeps score and stage; a "false" in between lowers
  // it, so the "true" after that resets again.
  const bool startsAfresh = isOpen && !profile.GetGamePlayingActivityInit();
  profile.SetGamePlayingActivityInit(isOpen);
  if (!startsAfresh) return;
  profile.SetGamePlayingActivityScore(0);
  profile.SetGamePlayingActivityStage(1);
  profile.SetGamePlayingActivityAchievie(false);
  profile.SetGamePlayingActivityAllAchievie(false);
}

// Empty both when the text is no number and when no member has that number.
template <class E>
std::optional<E> ParseMemberNumber(const std::string& text) {
  const auto number = ParseInt(text);
  return number ? EnumFromInt<E>(*number) : std::nullopt;
}

// The bridge gets the member and the profile gets its name, which `PlatformSetting::Init` can turn
// back into the member. The result tells the caller whether anything was set.
template <class E>
bool SetMember(E& field, const std::string& text, std::string_view label, void (Profile::*store)(std::string_view)) {
  const auto member = ParseMemberNumber<E>(text);
  if (!member) return false;
  Log::Info("{}: {}", label, EnumName(*member));
  field = *member;
  (Profile::Instance().*store)(EnumName(*member));
  return true;
}

void SetPlatformType(Bridge& bridge, const std::string& text) {
  SetMember(bridge.platformType, text, "PlatformType", &Profile::SetPlatformType);
}

void SetChannelType(Bridge& bridge, const std::string& text) {
  SetMember(bridge.channelType, text, "ChannelType", &Profile::SetChannelType);
}

void SetPayVersionType(Bridge& bridge, const std::string& text) {
  // The documents are refreshed after the new edition is in place, and not at all when the text
  // was rejected.
  if (SetMember(bridge.payVersionType, text, "PayVersionType", &Profile::SetPayVersionType)) {
    Service<OfferDocuments>().RefreshJsonData();
  }
}

// Covers the three offers that are bought once for good; any other offer gives false.
bool IsOwnedForGood(Profile& profile, PayType offer) {
  return (offer == PayType::NewPlayerGift && profile.GetHuiKuiMiniGiftState()) ||
         (offer == PayType::MultiCoin && profile.GetForeverDoubleCoin() == 1) ||
         (offer == PayType::CharactersGift && profile.GetZeranBrotherState());
}

// Changes the profile alone. An offer owned for good is marked as bought. One that is already the
// current offer changes nothing, so its bought mark survives the message that
// `PlatformSetting::Init` sends at each start. A different offer becomes current and starts as not
// bought.
void SetCommonGift(Bridge&, const std::string& text) {
  const auto offer = ParseMemberNumber<PayType>(text);
  if (!offer) return;
  Profile& profile = Profile::Instance();
  if (IsOwnedForGood(profile, *offer)) return profile.SetCommonGiftIsBuy(true);
  if (profile.GetCommonGiftType() == *offer) return;
  profile.SetCommonGiftIsBuy(false);
  profile.SetCommonGiftType(*offer);
}

void SetTelephoneNumber(Bridge& bridge, const std::string& text) {
  Log::Info("TelephoneNumber: {}", text);
  bridge.telephoneNumber = text;
}

void UpdatePayVersionData(Bridge&, const std::string& text) {
  Log::Info("UpdatePayVersionData: {}", text);
  Service<OfferDocuments>().UpdateJsonData(text);
}

void SetPayButtonText(Bridge& bridge, const std::string& text) {
  // Goes by the edition at the moment the message arrives, so a later change of edition doesn't
  // revise the text.
  if (bridge.payVersionType == PayVersionItemType::ShenHe) {
    bridge.payButtonText = "0";
    return;
  }
  Log::Info("SetPayButtonText{}", text);
  bridge.payButtonText = text;
}

// The names are the ones the host sends and are compared exactly. Trailing members that an entry
// leaves out are null, which skips that effect.
constexpr SwitchMessage kSwitchMessages[] = {
    {"SetOpenCommonGiftType", "", &Bridge::isOpenCommonGiftType},
    {"SetATypeBagState", "AType: ", &Bridge::isATypeBag, Store<&Profile::SetIsATypeBagState>},
    {"SetBTypeBagState", "BType: ", &Bridge::isBTypeBag, Store<&Profile::SetIsBTypeBagState>},
    {"SetCTypeBagState", "CType: ", &Bridge::isCTypeBag, Store<&Profile::SetIsCTypeBagState>},
    {"SetPlayBreathingEffectState", "PlayBreathingEffect: ", &Bridge::playBreathingEffect,
     Store<&Profile::SetPlayBreathingEffectState>},
    {"SetPlayFingerGuideState", "PlayFingerGuide: ", &Bridge::playFingerGuide,
     Store<&Profile::SetPlayFingerGuideState>},
    {"SetShowMoreGame", "ShowMoreGame: ", &Bridge::showMoreGame},
    {"SetShowAboutInfo", "ShowAboutInfo: ", &Bridge::showAboutInfo},
    {"SetPayVersionEnable", "PayVersionEnable: ", nullptr, Store<&Profile::SetPayVersionEnable>},
    {"SetGameMusicEnable", "GameMusicEnable: "},
    {"SetOpenActivity", "SetOpenActivity", &Bridge::isOpenActivity},
    {"SetOpenExchangeActivity", "SetOpenExchangeActivity ", &Bridge::isOpenExchangeActivity},
    {"SetOpenSmashEgg", "SetOpenSmashEgg", &Bridge::isOpenSmashEgg},
    {"SetOpenLuckyNumbersActivity", "isOpenLuckyNumbersActivity ", &Bridge::isOpenLuckyNumbersActivity},
    {"SetOpenClearanceRedPaper", "isOpenClearanceRedPaper ", &Bridge::isOpenClearanceRedPaper},
    {"SetOpenGamePlayingActivity", "isOpenGamePlayingActivity ", &Bridge::isOpenGamePlayingActivity,
     StoreGamePlayingActivity},
    {"SetIsShowComplainBtn", "IsShowComplainBtn: ", &Bridge::isShowComplainBtn},
    {"SetIsShowedMonthCardGift", "ShowedMonthCardGift: ", &Bridge::isShowedMonthCardGift,
     Store<&Profile::SetIsShowedMonthCardGift>},
    {"SetMonthCardGiftAutoRenewState", "MonthCardGiftAutoRenew: ", &Bridge::monthCardGiftAutoRenew,
     Store<&Profile::SetMonthCardGiftAutoRenewState>},
};

// No name here is also in the switch table, so it doesn't matter which table is searched first.
constexpr TextMessage kTextMessages[] = {
    {"SetCommonGift", SetCommonGift},           {"SetPlatformType", SetPlatformType},
    {"SetChannelType", SetChannelType},         {"SetPayVersionType", SetPayVersionType},
    {"SetTelephoneNumber", SetTelephoneNumber}, {"UpdatePayVersionData", UpdatePayVersionData},
    {"SetPayButtonText", SetPayButtonText},
};

// The bridge is set before the profile is written, and both get the same parsed value.
void SetSwitch(Bridge& bridge, const SwitchMessage& message, const std::string& text) {
  const auto value = ParseBool(text);
  if (!value) return;
  if (!message.logPrefix.empty()) Log::Info("{}{}", message.logPrefix, FormatBool(*value));
  if (message.field) bridge.*message.field = *value;
  if (message.store) message.store(Profile::Instance(), *value);
}

}  // namespace

void ApplySettingMessage(PlatformSetting& setting, const std::string& name, const std::string& text) {
  for (const SwitchMessage& message : kSwitchMessages) {
    if (message.name == name) return SetSwitch(setting, message, text);
  }
  for (const TextMessage& message : kTextMessages) {
    if (message.name == name) return message.apply(setting, text);
  }
  // An unknown name is logged and otherwise dropped, so the host may send messages that neither
  // table lists.
  Log::Warning("[PlatformSetting] Ignored the unknown message {}.", name);
}

void CarryOverGamePlayingActivity(const PlatformSetting& setting) {
  // A closed activity leaves the new profile as it is. An open one resets the score and stage
  // unless that profile already has the activity under way.
  if (setting.isOpenGamePlayingActivity) StoreGamePlayingActivity(Profile::Instance(), true);
}

}  // namespace Marbeck::ScriptsPublic

/*
 * Sends host messages to the settings bridge and checks where each one ends up: in a field of the
 * bridge, in a key of the player's profile, in the log or nowhere. Messages travel through a queue
 * that is delivered during a frame, so each send is followed by one. Some settings outlast a
 * restart through the profile, while others last only as long as the bridge. Stubs for the offer
 * documents record what is passed on to them.
 */
#include "ui/shell/platform_setting.h"

#include "data/profile/player_data.h"
#include "platform/host/desktop_host.h"
#include "tests/support/runtime_test.h"
#include "ui/global_const.h"
#include "ui/links/shell_links.h"

namespace Marbeck {
namespace {

class HostSettings : public RuntimeTest {
 protected:
  void Send(std::string name, std::string text) {
    // Makes sure that the bridge exists, since messages wait until there is one to receive them.
    Bridge();
    Service<HostMessages>().Send({std::move(name), std::move(text)});
    RunFrames();
  }
  static PlatformSetting& Bridge() { return PlatformSetting::GetOrCreate(); }
  static PlayerData& Profile() { return PlayerData::Instance(); }
  /// The top-level keys of the profile whose values differ from those in `before`.
  static std::vector<std::string> ChangedKeys(const Json& before) {
    std::vector<std::string> keys;
    // Exports the profile again, to compare it with the earlier snapshot by content.
    const Json after = Json::Parse(Profile().ExportJson()).value();
    for (const auto& [key, value] : after.Members()) {
      // A key that is new counts as changed. One that has vanished isn't reported, because only
      // the present keys are walked.
      if (const Json* old = before.Find(key); !old || *old != value) keys.push_back(key);
    }
    return keys;
  }
};

TEST_F(HostSettings, EachSwitchIsLoggedAndLandsInItsOwnField) {
  using P = PlatformSetting;
  // Each row holds the message, the line expected in the log for a true value, and the field as a
  // pointer to member, so one loop can check them all.
  const std::tuple<const char*, const char*, bool P::*> cases[] = {
      {"SetATypeBagState", "AType: True", &P::isATypeBag},
      {"SetBTypeBagState", "BType: True", &P::isBTypeBag},
      {"SetCTypeBagState", "CType: True", &P::isCTypeBag},
      {"SetPlayBreathingEffectState", "PlayBreathingEffect: True", &P::playBreathingEffect},
      {"SetPlayFingerGuideState", "PlayFingerGuide: True", &P::playFingerGuide},
      {"SetShowMoreGame", "ShowMoreGame: True", &P::showMoreGame},
      {"SetShowAboutInfo", "ShowAboutInfo: True", &P::showAboutInfo},
      {"SetOpenActivity", "SetOpenActivityTrue", &P::isOpenActivity},
      {"SetOpenExchangeActivity", "SetOpenExchangeActivity True", &P::isOpenExchangeActivity},
      {"SetOpenSmashEgg", "SetOpenSmashEggTrue", &P::isOpenSmashEgg},
      {"SetOpenLuckyNumbersActivity", "isOpenLuckyNumbersActivity True", &P::isOpenLuckyNumbersActivity},
      {"SetOpenClearanceRedPaper", "isOpenClearanceRedPaper True", &P::isOpenClearanceRedPaper},
      {"SetOpenGamePlayingActivity", "isOpenGamePlayingActivity True", &P::isOpenGamePlayingActivity},
      {"SetIsShowComplainBtn", "IsShowComplainBtn: True", &P::isShowComplainBtn},
      {"SetIsShowedMonthCardGift", "ShowedMonthCardGift: True", &P::isShowedMonthCardGift},
      {"SetMonthCardGiftAutoRenewState", "MonthCardGiftAutoRenew: True", &P::monthCardGiftAutoRenew},
  };
  for (const auto& [name, line, field] : cases) {
    // Upper case here and lower case below: the spelling of the value must not matter.
    Send(name, "TRUE");
    EXPECT_TRUE(Bridge().*field) << name;
    EXPECT_EQ(logLines.back(), line);
    Send(name, "false");
    // Turning the switch on and off again shows that the message sets the field, whatever value it
    // began with.
    EXPECT_FALSE(Bridge().*field) << name;
  }
}

TEST_F(HostSettings, EachSettingLandsOnTheBridgeAndInItsOwnProfileKeyOnly) {
  struct RecordedDocuments : OfferDocuments {
    void UpdateJsonData(const std::string& text) override { updates.push_back(text); }
    std::vector<std::string> updates;
  };
  const auto& documents = Provide<OfferDocuments, RecordedDocuments>();
  constexpr const char* kOffers = R"({"PowerGift": 1})";
  using Texts = std::vector<std::string>;
  // An empty key means that the profile must stay as it is, an empty line that nothing may be
  // logged, and a missing check that there is no field to look at.
  const struct {
    const char* name;
    const char* text;
    std::function<bool()> isStored;
    std::string_view key;
    Json value;
    std::string line;
  } cases[] = {
      {"SetPlatformType", "2", [] { return Bridge().platformType == PlatformItemType::LianTong; }, "PlatformType",
       "LianTong", "PlatformType: LianTong"},
      {"SetChannelType", "0", [] { return Bridge().channelType == ChannelItemType::SDK; }, "ChannelType", "SDK",
       "ChannelType: SDK"},
      {"SetPayVersionType", "5", [] { return Bridge().payVersionType == PayVersionItemType::QuorvanTuiGuang; },
       "PayVersionType", "QuorvanTuiGuang", "PayVersionType: QuorvanTuiGuang"},
      {"UpdatePayVersionData", kOffers, [&] { return documents.updates == Texts{kOffers}; }, "", nullptr,
       R"(UpdatePayVersionData: {"PowerGift": 1})"},
      {"SetPayVersionEnable", "True", nullptr, "PayVersionEnable", true, "PayVersionEnable: True"},
      {"SetGameMusicEnable", "true", nullptr, "", nullptr, "GameMusicEnable: True"},
      {"SetOpenCommonGiftType", "TRUE", [] { return Bridge().IsOpenCommonGiftType(); }, "", nullptr, ""},
      {"SetATypeBagState", "true", [] { return Bridge().isATypeBag; }, "IsATypeBag", true, "AType: True"},
      {"SetBTypeBagState", "true", [] { return Bridge().isBTypeBag; }, "IsBTypeBag", true, "BType: True"},
      {"SetCTypeBagState", "true", [] { return Bridge().isCTypeBag; }, "IsCTypeBag", true, "CType: True"},
      {"SetPlayBreathingEffectState", "false", [] { return !Bridge().playBreathingEffect; }, "PlayBreathingEffect",
       false, "PlayBreathingEffect: False"},
      {"SetPlayFingerGuideState", "true", [] { return Bridge().playFingerGuide; }, "PlayFingerGuide", true,
       "PlayFingerGuide: True"},
      {"SetIsShowedMonthCardGift", "true", [] { return Bridge().isShowedMonthCardGift; }, "IsShowedMonthCardGift", true,
       "ShowedMonthCardGift: True"},
      {"SetMonthCardGiftAutoRenewState", "true", [] { return Bridge().monthCardGiftAutoRenew; },
       "MonthCardGiftAutoRenewState", true, "MonthCardGiftAutoRenew: True"},
  };
  // The bridge is created before the first snapshot, so nothing its creation does can be mistaken
  // for the effect of a message.
  Bridge();
  for (const auto& [name, text, isStored, key, value, line] : cases) {
    // The value must be new to the bridge, or the check after sending would prove nothing. This is
    // why the breathing effect, which starts switched on, is sent as false.
    if (isStored) EXPECT_FALSE(isStored()) << name << " before";
    const Json before = Json::Parse(Profile().ExportJson()).value();
    const std::size_t linesBefore = logLines.size();

    Send(name, text);
    if (isStored) EXPECT_TRUE(isStored()) << name;
    // The whole profile is compared, so a setting that also wrote to another's key would show up
    // here.
    EXPECT_EQ(ChangedKeys(before), key.empty() ? Texts{} : Texts{std::string(key)}) << name;
    // The dumped text tells types apart: true differs from "true". Enumerations are kept by name,
    // so the message "2" is stored as "LianTong".
    if (!key.empty()) EXPECT_EQ(Profile().GetProperty(key).Dump(), value.Dump()) << name;
    if (!line.empty()) {
      EXPECT_EQ(logLines.back(), line);
    } else {
      // Not even an unrelated line may appear during the frame.
      EXPECT_EQ(logLines.size(), linesBefore) << name;
    }
  }
}

TEST_F(HostSettings, BadMessagesChangeNothing) {
  // Switched on first, so that a bad value taken for false would be noticed.
  Send("SetATypeBagState", "true");
  const std::string profileBefore = Profile().ExportJson();
  // Covers words that aren't booleans, numbers out of range, a fraction and a name in place of a
  // number. 4294967298 is 2^32 + 2 and would pass for the valid gift 2 if it were cut to 32 bits.
  const HostMessage messages[] = {
      {"SetATypeBagState", "yes"}, {"SetATypeBagState", ""},        {"SetPayVersionType", "7"},
      {"SetPayVersionType", "-1"}, {"SetPlatformType", "1.5"},      {"SetChannelType", "Default"},
      {"SetCommonGift", "22"},     {"SetCommonGift", "4294967298"}, {"ExitGame", ""},
  };
  for (const HostMessage& message : messages) Send(message.name, message.text);
  EXPECT_EQ(Profile().ExportJson(), profileBefore);
  EXPECT_TRUE(Bridge().IsATypeBag());
  // The one match is the valid message at the start. The bad ones didn't get as far as logging a
  // type.
  EXPECT_EQ(CountLogged("Type: "), 1);
}

TEST_F(HostSettings, TheEditionDecidesTheFeaturesAndIsKeptForTheNextStart) {
  struct CountedDocuments : OfferDocuments {
    void RefreshJsonData() override { ++reloads; }
    int reloads = 0;
  };
  const auto& documents = Provide<OfferDocuments, CountedDocuments>();
  // There is no bridge yet, so a default of 8 is returned. Two calls give only one warning.
  EXPECT_EQ(GlobalConst::UnlockWujinLevel(), 8);
  EXPECT_EQ(GlobalConst::UnlockWujinLevel(), 8);
  EXPECT_EQ(CountLogged("[GlobalConst] PlatformSetting is not ready."), 1);

  // Sent once for all editions. The loop then shows that the answer changes with the edition while
  // the switch itself stays on.
  Send("SetATypeBagState", "true");
  // Both tables are indexed by edition, 0 to 6. Edition 2, for example, offers no gifts and
  // unlocks at level 1.
  const bool offersGifts[] = {true, true, false, false, false, true, false};
  const int unlockLevels[] = {8, 8, 1, 1, 8, 8, 1};
  for (int edition = 0; edition < 7; ++edition) {
    Send("SetPayVersionType", std::to_string(edition));
    Send("SetPayButtonText", "Buy now");
    // The method weighs the switch against the edition: it is false for edition 2 although
    // isATypeBag is still true.
    EXPECT_EQ(Bridge().IsATypeBag(), offersGifts[edition]) << edition;
    EXPECT_EQ(GlobalConst::UnlockWujinLevel(), unlockLevels[edition]) << edition;
    // Edition 2 keeps its button text at "0" whatever the host sends.
    EXPECT_EQ(Bridge().payButtonText, edition == 2 ? "0" : "Buy now");
  }
  // One reload for each edition sent, and none for the button texts.
  EXPECT_EQ(documents.reloads, 7);
  EXPECT_EQ(Profile().GetPayVersionType(), "Telvoss");

  Send("SetOpenActivity", "true");
  // Puts the settings on disk before the runtime is replaced.
  Profile().SaveData();
  Restart();
  EXPECT_EQ(Bridge().payVersionType, PayVersionItemType::Telvoss);
  // The raw switch is back after the restart, even though edition 6 doesn't offer the gifts.
  EXPECT_TRUE(Bridge().isATypeBag);
  // This switch isn't kept, so the host has to send it again after each start.
  EXPECT_FALSE(Bridge().isOpenActivity);
}

TEST_F(HostSettings, TheCommonGiftIsOfferedAgainOnlyWhenItChanges) {
  Bridge();
  Profile().SetCommonGiftIsBuy(true);
  Send("SetCommonGift", "4");
  // Gift 4 is the one already set, so the mark that it was bought stays.
  EXPECT_TRUE(Profile().GetCommonGiftIsBuy());
  Send("SetCommonGift", "9");
  // Gift 9 is a different one, so it can be bought again.
  EXPECT_FALSE(Profile().GetCommonGiftIsBuy());

  Profile().SetForeverDoubleCoin(1);
  Send("SetCommonGift", "2");
  // The change from 9 to 2 would clear the mark as above, but with the lasting double coins owned
  // this gift counts as bought.
  EXPECT_TRUE(Profile().GetCommonGiftIsBuy());
  EXPECT_EQ(Profile().GetCommonGiftType(), PayType::RewardsGift5Stars);
}

TEST_F(HostSettings, TheScoreActivityStartsAfreshOnlyAfterItWasClosed) {
  Send("SetOpenGamePlayingActivity", "true");
  Profile().SetGamePlayingActivityScore(500);
  Send("SetOpenGamePlayingActivity", "true");
  Send("SetOpenGamePlayingActivity", "false");
  // Neither a repeated opening nor the closing touches the score, so it can still be read after
  // the end.
  EXPECT_EQ(Profile().GetGamePlayingActivityScore(), 500);
  Send("SetOpenGamePlayingActivity", "true");
  // Only the step from closed to open sets the score to zero.
  EXPECT_EQ(Profile().GetGamePlayingActivityScore(), 0);
}

TEST_F(HostSettings, AScoreEarnedAfterTheFirstLoginSurvivesTheNextStart) {
  Send("SetOpenGamePlayingActivity", "true");
  // The activity was opened before the account came into use. If that were forgotten on the
  // switch, the opening after the restart would look like a new one and wipe the 500 points.
  Profile().SwitchToAccount("ann");
  Profile().SetGamePlayingActivityScore(500);
  Profile().SaveData();
  Restart();
  // The account must be chosen again before the message, as the score belongs to it.
  Profile().SwitchToAccount("ann");
  Send("SetOpenGamePlayingActivity", "true");
  EXPECT_EQ(Profile().GetGamePlayingActivityScore(), 500);
}

TEST_F(HostSettings, TheDesktopsMessagesWaitForTheBridgeAndItsExitQuits) {
  ProvideDesktopHost({{"SetTelephoneNumber", "1"}, {"SetTelephoneNumber", "555 0100"}});
  // Three frames pass without a bridge, and the messages must be neither delivered nor dropped.
  RunFrames(3);
  Bridge();
  RunFrames();
  // Both messages set the same field, so the second value shows that they arrived in the order
  // they were queued, within one frame.
  EXPECT_EQ(Bridge().telephoneNumber, "555 0100");
  EXPECT_THAT(PlatformSetting::GetPhoneInfoJsonData(), testing::StartsWith(R"({"IMEI":"XXXX", )"));

  PlatformSetting::MoreGame();
  // Asking for more games must leave the program running; only the exit requests a quit.
  EXPECT_FALSE(runtime->IsQuitRequested());
  PlatformSetting::ExitGame();
  EXPECT_TRUE(runtime->IsQuitRequested());
}

}  // namespace
}  // namespace Marbeck

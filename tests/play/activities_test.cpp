/*
 * Plays the game's rewards from the lobby: sign-ins, wheel, egg, missions, achievements and the
 * activity centre. Tests load a prepared save, replace data files so that draws have a known
 * outcome, and then tap through the boxes as a player would. Much of it is about paying exactly
 * once, so restarts, kills, a silent wallet and midnight are put between earning a prize and
 * receiving it. The clock starts half an hour before midnight, and moving it by an hour brings a
 * new day. Data files must be replaced before the lobby is entered.
 */
#include <fmt/format.h>

#include <functional>
#include <map>
#include <utility>

#include "activities/egg/smash_egg_data.h"
#include "activities/exchange/exchange_activity_data.h"
#include "activities/missions/daily_mission_check_manager.h"
#include "activities/wheel/turnplate_data.h"
#include "online/commerce/velmora_payment_client.h"
#include "online/online_settings.h"
#include "platform/core/assets.h"
#include "platform/core/time.h"
#include "platform/storage/preferences.h"
#include "platform/text/date_time.h"
#include "platform/text/strings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/play/daily_draws.h"
#include "tests/play/play_test.h"
#include "ui/global_const.h"
#include "ui/navigation/box_manager.h"
#include "ui/shell/loading_page.h"
#include "ui/widgets/my_click_trigger.h"

namespace Marbeck {
namespace {

using testing::ElementsAre;
using enum ItemType;

constexpr double kHour = 3600;

class Activities : public PlayTest {
 protected:
  /// Half an hour before the year ends.
  Activities() {
    // MoveWallClock takes a distance, not a time, so the current wall time is subtracted.
    Time::MoveWallClock(static_cast<double>(DateTime(2024, 12, 31, 23, 30).ToUnixSeconds()) - Time::Wall());
  }

  static UIBoxBase& Box(UISceneModuleType module) { return *BoxManager::Current()->BoxOf(module); }
  /// The number on one of the lobby's badges.
  static int Badge(std::string_view name) {
    const Text& label = Box(MainInterface).Part<Text>(name);
    // A hidden badge counts as 0 and its text is not read. A visible one must begin with a number,
    // or stoi throws.
    return label.Object().Parent()->ActiveSelf() ? std::stoi(label.text) : 0;
  }
  /// Clicks a button that no finger could reach.
  static void ForceClick(UISceneModuleType module, std::string_view button) {
    // Raising the signal directly goes round hidden or covered buttons, so the handler itself has
    // to refuse a claim that is not due.
    Box(module).Part<MyClickTrigger>(button).onMyOwnEvent.Raise();
  }

  void Open(std::string_view tab, std::string_view button, UISceneModuleType module) {
    Tap(tab);
    Tap(button);
    Until(module);
  }
  void Open(UISceneModuleType module) {
    ShowModule(module);
    Until(module);
  }
  // Loads the lobby again within the same run, unlike a restart.
  void ReenterLobby() {
    LoadingPage::Instance()->LoadLobby();
    ReturnToLobby();
  }
  void RestartKeepingTheClock() {
    // The new run starts from the options' clock. Without this line it would go back to the time
    // the test began with and undo the moves made since.
    options.runtime.wallClockStart = Time::Wall();
    Restart();
    ReturnToLobby();
  }
  void KillAndReturn() {
    Kill();
    ReturnToLobby();
  }
  /// Waits for the wallet's answers.
  void ExpectJewels(int count) {
    // The wait may run out without failing here; the comparison below then reports the actual
    // count.
    driver->WaitUntil([count] { return Count(Jewel) == count; }, 5);
    EXPECT_EQ(Count(Jewel), count);
  }
  void SignInIfOffered() {
    Open("RewardsTab", "SigInButton", SignIn);
    Tap("GetButton");
    // The reward box appears when something was paid. If today's sign-in is already taken, there
    // is no second box to confirm.
    if (CurrentModule() == SignInReward) Tap("GetButton");
    ReturnToLobby();
  }
  /// Replaces a shipped file, also after a restart.
  void Configure(const std::string& name, const std::string& text) { Override(name, text); }
  void OpenAllActivities() {
    for (const char* name : {"Exchange", "LuckyNumbers", "GamePlaying"}) {
      driver->SendHostMessage(fmt::format("SetOpen{}Activity", name), "true");
    }
    driver->SendHostMessage("SetOpenClearanceRedPaper", "true");
  }
};

TEST_F(Activities, EachSignInDayOfAWeekIsPaidOnce) {
  EnterLobby(R"({"Item": {"Coin": 0}})");
  SignInIfOffered();
  // Passing midnight is not enough for a second payment here: day 2 is first paid after the 24
  // hours that the loop adds.
  Time::MoveWallClock(kHour);
  StartRace(1);
  ReenterLobby();
  EXPECT_TRUE(GlobalConst::Instance().IsSignIn);
  SignInIfOffered();
  RestartKeepingTheClock();
  SignInIfOffered();
  EXPECT_EQ(Count(Coin), 300);
  EXPECT_EQ(Count(Jewel), 20);

  // Seven more sign-ins run through days 2 to 7 and begin again at 1. The totals are therefore a
  // full week, 6000 coins and 335 jewels, plus the first day's 300 and 20 once more.
  for (const int day : {2, 3, 4, 5, 6, 7, 1}) {
    Time::MoveWallClock(24 * kHour);
    ReenterLobby();
    SignInIfOffered();
    ASSERT_EQ(Player().GetSignInTimes(), day);
  }
  EXPECT_EQ(Count(Coin), 6000 + 300);
  EXPECT_EQ(Count(Jewel), 335 + 20);
  EXPECT_THAT(Player().GetModelState(), ElementsAre(101, 201));
}

TEST_F(Activities, TodaysSignInStaysTakenInACopyFromElsewhere) {
  EnterLobby();
  SignInIfOffered();
  LogOut();
  // Forgotten here, the copy that the logout uploaded stands for one that another device uploaded.
  Service<Preferences>().DeleteKey(fmt::format("VelmoraUserData.CopiesOf.{}", kAccount));
  LogIn();
  ReturnToLobby();
  EXPECT_TRUE(GlobalConst::Instance().IsSignIn);
}

TEST_F(Activities, TheSeventhDayReplacesAHeroWhoIsOwned) {
  // The full week in the first test adds model 201. With 203 in the list, the seventh day adds no
  // model and pays five SpeedUp instead.
  EnterLobby(R"({"ModelState": "101|203", "SignInTimes": 6, "LastSignInDate": "2024-12-30 20:00:00"})");
  const int speedUps = Count(SpeedUp);
  SignInIfOffered();
  EXPECT_THAT(Player().GetModelState(), ElementsAre(101, 203));
  EXPECT_EQ(Count(SpeedUp), speedUps + 5);
}

TEST_F(Activities, TheWheelPaysWhatItsPointerShows) {
  // The weights leave the third sector as the one possible result. The two intervals make the
  // first turn ready at once and the second after 300 seconds.
  Configure("Data/TurnplateJsonData", R"({"NoMoneyProbability": [0, 0, 1], "IntervalTime": "0|300", "TotalTime": 2})");
  EnterLobby(R"({"Item": {"Score": 5000}})");
  Open("RewardsTab", "TurnplateButton", Turnplate);
  Tap("StartButton");
  // While the wheel turns, neither Back nor the close button may leave the box.
  driver->Back();
  EXPECT_FALSE(CanTap("CloseButton"));
  Until(TurnplateAward);
  // The vector runs from the winning icon to the pointer: no sideways distance and less than 100
  // upwards means that the wheel stopped with this sector under it.
  const Vec3 toPointer = Box(Turnplate).Part("Pointer").Position() - Box(Turnplate).Part("Sector2/Icon").Position();
  EXPECT_NEAR(toPointer.x, 0, 0.5);
  EXPECT_LT(toPointer.y, 100);
  EXPECT_EQ(Box(TurnplateAward).Part<Image>("PrizeIcon").sprite, Box(Turnplate).Part<Image>("Sector2/Icon").sprite);
  Tap("GetButton");
  // A spin costs 20000 points and the score may go below zero: 5000 - 20000 = -15000.
  EXPECT_EQ(Count(Score), -15000);
  EXPECT_EQ(Count(Jewel), 30);

  RestartKeepingTheClock();
  Open(Turnplate);
  Tap("StartButton");
  // The restart does not shorten the wait for the second turn.
  EXPECT_TRUE(Shows("No spin is ready"));
  Time::MoveWallClock(300);
  driver->SetSuspended(true);
  driver->SetSuspended(false);
  EXPECT_EQ(Badge("TurnplateCountText"), 1);
  Tap("HubButton");
  Until(TurnplateAward);
  Tap("GetButton");
  EXPECT_TRUE(Shows("No turn today"));
  EXPECT_EQ(Count(Jewel), 60);

  ReturnToLobby();
  // This passes midnight, and the turns are available again.
  Time::MoveWallClock(kHour);
  Open(Turnplate);
  EXPECT_TRUE(Shows("Starting !"));
}

TEST_F(Activities, DiamondsWonWhileTheWalletIsUnreachableArriveOnceAfterARestart) {
  Configure("Data/TurnplateJsonData", R"({"NoMoneyProbability": [0, 0, 1], "IntervalTime": "0", "TotalTime": 2})");
  EnterLobby(R"({"Item": {"Coin": 0, "Score": 20000}, "SignInTimes": 2, "LastSignInDate": "2024-12-30 20:00:00"})");
  Player().SetModelState({101, 201});
  // Nothing answers at this address, so the jewels from the sign-in, the wheel and the achievement
  // cannot be credited for now. Coins do not depend on the wallet and arrive at once.
  Service<OnlineSettings>().BaseUrl = "http://127.0.0.1:1";
  SignInIfOffered();
  Open(Turnplate);
  Tap("StartButton");
  Until(TurnplateAward);
  Tap("GetButton");
  ReturnToLobby();
  Open(Achievement);
  ForceClick(Achievement, "AchievementItem3/NowGet/GetButton");
  Wait(1);
  EXPECT_EQ(Count(Jewel), 0);
  EXPECT_EQ(Count(Coin), 500 + 200);
  EXPECT_EQ(Player().GetSignInTimes(), 3);

  RestartKeepingTheClock();
  // The three awards owed are delivered after the restart. Entering the lobby and restarting again
  // must not deliver them twice.
  EXPECT_EQ(Count(Jewel), 30 + 30 + 20);
  ReenterLobby();
  RestartKeepingTheClock();
  EXPECT_EQ(Count(Jewel), 30 + 30 + 20);
}

TEST_F(Activities, PhoneCreditAsksForElevenDigits) {
  // Turns a coin prize in the shipped table into phone credit, and the weights below make the
  // first sector certain.
  Configure("Data/TurnplateData",
            ReplaceAll(Assets::ReadText("Data/TurnplateData").value(), "Coins,Coin,300", "Credit,HuaFei,2"));
  Configure("Data/TurnplateJsonData", R"({"NoMoneyProbability": [1], "IntervalTime": "0", "TotalTime": 2})");
  EnterLobby();
  Open(Turnplate);
  Tap("StartButton");
  Until(TurnplateAward);
  Tap("GetButton");
  Until(PhoneNumberInput);
  Fill("PhoneNumInput", "12345");
  // Five digits are refused with a message and the box stays open, so the number can be entered
  // again.
  Tap("CommitButton");
  EXPECT_TRUE(Shows("all 11 digits"));
  Fill("PhoneNumInput", "13800138000");
  Tap("CommitButton");
  Until(Turnplate);
  Open(HuaFeiDisplay);
  EXPECT_TRUE(Shows("2usd"));
  EXPECT_TRUE(Shows("13800138000"));
}

TEST_F(Activities, ShippedPrizesCanAllBeDelivered) {
  for (int id = 0; id < TurnplateData::kSectorCount; ++id) EXPECT_FALSE(TurnplateData::Instance().IsPhoneCredit(id));
  for (const auto& prize : ExchangeActivityData::Instance().GetItemList()) EXPECT_FALSE(prize.isTrueGift);
  SmashEggData& egg = SmashEggData::Instance();
  egg.Init();
  // Equal sizes mean that loading dropped none of the awards listed in the file.
  EXPECT_EQ(egg.GetItemList().size(), egg.GetProperty("AwardItem").Items().size());
}

TEST_F(Activities, AHitOfTheEggCannotBeInterruptedAndPaysOnce) {
  Configure("Data/SmashEggData", R"({"IntervalTime": "0", "TotalTime": 2,
                                            "AwardItem": [{"rewardId": 10, "rewardCount": 3, "weight": 1}]})");
  EnterLobby();
  // Two turns are left for the day, but the badge counts those that are ready now.
  EXPECT_EQ(Badge("SmashEggCountText"), 1);
  Open("RewardsTab", "SmashEggButton", SmashEgg);
  Tap("HitButton");
  // The egg, the close button and Back are tried while the first hit is under way; three apples
  // afterwards show that they neither stopped nor repeated it.
  Tap("EggButton");
  Tap("CloseButton");
  driver->Back();
  Until(AwardItemBox);
  Tap("GetButton");
  Wait(2);
  EXPECT_EQ(Count(Apple), 3);
  Tap("EggButton");
  Until(AwardItemBox);

  // The second prize box is still unconfirmed at the restart. Its three apples are paid all the
  // same, which makes the 6 expected below.
  RestartKeepingTheClock();
  EXPECT_EQ(Badge("SmashEggCountText"), 0);
  Open(SmashEgg);
  EXPECT_TRUE(Shows("Come back tomorrow"));
  Tap("EggButton");
  Wait(2);
  Tap("CloseButton");
  EXPECT_EQ(Count(Apple), 6);

  Wait(1);
  Open("HomeTab", "ConvertButton", ConvertCenter);
  const int speedUps = Count(SpeedUp);
  Tap("ConvertButton");
  // Converting costs five apples. After the first exchange one is left, so the forced second click
  // must be refused.
  ForceClick(ConvertCenter, "ConvertItem1/ConvertButton");
  EXPECT_EQ(Count(Apple), 1);
  EXPECT_EQ(Count(SpeedUp), speedUps + 1);

  Time::MoveWallClock(kHour);
  ReenterLobby();
  EXPECT_EQ(Badge("SmashEggCountText"), 1);
}

TEST_F(Activities, ADrawCutShortPaysItsPrizeAtOnceAndOnce) {
  // The weights make both draws certain, 1500 coins and 20 jewels, and nine turns are more than
  // the four cuts need.
  Configure("Data/TurnplateJsonData",
            R"({"NoMoneyProbability": [0, 0, 0, 0, 1], "IntervalTime": "0", "TotalTime": 9})");
  Configure("Data/SmashEggData", R"({"IntervalTime": "0", "TotalTime": 9,
                                     "AwardItem": [{"rewardId": 2, "rewardCount": 20, "weight": 1}]})");
  EnterLobby(R"({"Item": {"Coin": 0, "Score": 0}})");
  // The box and button start a draw, midwaySeconds is a moment at which its show still runs, and
  // the remaining fields say which box pays what.
  struct Draw {
    UISceneModuleType box;
    const char* button;
    /// Before the prize is due.
    double midwaySeconds;
    UISceneModuleType prizeBox;
    ItemType prize;
    int count;
  };
  const Draw draws[] = {{Turnplate, "StartButton", 3, TurnplateAward, Coin, 1500},
                        {SmashEgg, "EggButton", 0.5, AwardItemBox, Jewel, 20}};
  const std::pair<const char*, std::function<void(const Draw&)>> cuts[] = {
      {"quit", [this](const Draw&) { RestartKeepingTheClock(); }},
      {"scene change", [this](const Draw&) { ReenterLobby(); }},
      {"hidden box", [](const Draw& draw) { Box(draw.box).Hide(); }},
      {"pause and a normal end",
       [this](const Draw& draw) {
         // A pause is no cut: the show goes on afterwards and its prize is confirmed in the normal
         // way.
         driver->SetSuspended(true);
         Wait(1);
         driver->SetSuspended(false);
         Until(draw.prizeBox);
         Tap("GetButton");
       }},
  };
  for (const auto& [name, cut] : cuts) {
    for (const Draw& draw : draws) {
      SCOPED_TRACE(fmt::format("{} of {}", name, EnumName(draw.box)));
      const int before = Count(draw.prize);
      Open(draw.box);
      Tap(draw.button);
      Wait(draw.midwaySeconds);
      // Without this check a prize paid too early, before the cut, would pass unnoticed.
      EXPECT_EQ(Count(draw.prize), before) << "paid before its show ends";
      cut(draw);
      Wait(1);
      EXPECT_EQ(Count(draw.prize), before + draw.count);
      ReturnToLobby();
    }
  }
  // A last restart and a wait give late or repeated payments the chance to show. Each draw was
  // made four times, and the totals must match exactly.
  RestartKeepingTheClock();
  Wait(3);
  EXPECT_EQ(Count(Coin), 4 * 1500);
  EXPECT_EQ(Count(Jewel), 4 * 20);
  EXPECT_EQ(Count(Score), 4 * -20000);
  EXPECT_EQ(Player().GetUseTurnplateTime(), 4);
  EXPECT_EQ(Player().GetUseSmashTime(), 4);
}

TEST_F(Activities, AKillAtAnyStepOfADrawSpendsTheTurnOnceAndPaysThePrizeOnce) {
  MakeEveryDrawWinJewels(*this);
  EnterLobby(R"({"Item": {"Score": 0}})");
  using Draw = DailyDraw;
  const auto& draws = kDailyDraws;
  // Each step takes the draw one stage further before the kill, from the bare tap to the confirmed
  // prize.
  const std::pair<const char*, std::function<void(const Draw&)>> steps[] = {
      {"the tap", [](const Draw&) {}},
      {"the show", [this](const Draw&) { Wait(1); }},
      {"the prize box", [this](const Draw& draw) { Until(draw.prizeBox); }},
      {"its confirmation",
       [this](const Draw& draw) {
         Until(draw.prizeBox);
         Tap("GetButton");
       }},
  };
  int jewels = 0;
  int turns = 0;
  for (const auto& [name, step] : steps) {
    // Every draw is made once per step, so one counter serves them all.
    ++turns;
    for (const Draw& draw : draws) {
      SCOPED_TRACE(fmt::format("killed after {} of {}", name, EnumName(draw.box)));
      Open(draw.box);
      Tap(draw.button);
      step(draw);
      KillAndReturn();
      jewels += draw.jewels;
      ExpectJewels(jewels);
      // The member pointer in the table selects the counter that belongs to this draw.
      EXPECT_EQ((Player().*draw.used)(), turns);
    }
    // The wheel alone costs points, 20000 for each of its turns.
    EXPECT_EQ(Count(Score), turns * -20000);
  }
  RestartKeepingTheClock();
  ExpectJewels(jewels);
  EXPECT_EQ(Player().GetUseTurnplateTime(), turns);
  EXPECT_EQ(Player().GetUseSmashTime(), turns);
}

TEST_F(Activities, RewardsEarnedBeforeMidnightAndTakenAfterItArePaidOnceForEachDay) {
  Configure("Data/TurnplateJsonData", R"({"NoMoneyProbability": [0, 0, 1], "IntervalTime": "0", "TotalTime": 1})");
  // The progress values follow the mission numbers, so the 25 belongs to mission 2, which is then
  // ready to be claimed.
  EnterLobby(R"({"Item": {"Score": 40000},
                 "DailyMission": {"DateTime": "2024-12-31 08:00:00", "CurNum": "0|25", "CurMissionId": "2|3|5"}})");
  // Two seconds are left in the day, so midnight passes while the wheel is turning and its prize
  // is taken on the day after.
  Time::MoveWallClock(static_cast<double>(DateTime(2024, 12, 31, 23, 59, 58).ToUnixSeconds()) - Time::Wall());
  Open(Turnplate);
  Tap("StartButton");
  Until(TurnplateAward);
  Tap("GetButton");
  ReturnToLobby();
  Open(DailyMission);
  Tap("GetButton");
  ExpectJewels(30 + 20);

  ReenterLobby();
  DailyMissionCheckManager::Instance().Check(DailyMissionType::UseProp, 25);
  Open(DailyMission);
  // On the new day the chain starts at mission 1 again. The first tap claims that one and the
  // second claims mission 2, whose 20 jewels are the ones counted.
  Tap("GetButton");
  Tap("GetButton");
  ReturnToLobby();
  Open(Turnplate);
  Tap("StartButton");
  Until(TurnplateAward);
  Tap("GetButton");
  // The old day and the new one each pay 30 from the wheel and 20 from the mission.
  ExpectJewels(2 * (30 + 20));
}

TEST_F(Activities, AchievementsAdvanceLevelByLevel) {
  EnterLobby(R"({"Item": {"Coin": 0}, "Achievement": {"Ids": "1|4", "CurrentNum": "7"}})");
  // The save names two achievements; loading has to fill the list up to twelve.
  ASSERT_EQ(Player().GetAchievementIds().size(), 12u);
  Player().SetModelState({101, 201, 301, 401, 501});
  EXPECT_EQ(Badge("AchievementCountText"), 1);
  Open("MissionsTab", "AchievementButton", Achievement);
  // A target not yet reached has a grey button, and tapping it pays nothing.
  Tap("GrayButton");
  EXPECT_EQ(Count(Coin), 0);
  for (int level = 1; level <= 3; ++level) {
    ForceClick(Achievement, "AchievementItem3/NowGet/GetButton");
    Wait(1);
  }
  // All three levels have been taken, so this further click must add nothing to the totals below.
  ForceClick(Achievement, "AchievementItem3/NowGet/GetButton");
  EXPECT_EQ(Count(Coin), 2800);
  EXPECT_EQ(Count(Jewel), 230);
  EXPECT_TRUE(Shows("2800/3000"));

  Tap("GetButton");
  Wait(1);
  EXPECT_EQ(Player().GetAchievementCurrentNum(1), 120) << "the diamond chain goes on from its first target";
  RestartKeepingTheClock();
  // This chain begins at achievement 10, so 12 is its third and last level taken.
  EXPECT_EQ(Player().GetAchievementAreadyIsGet(3), 12);
  EXPECT_EQ(Badge("AchievementCountText"), 1);
}

TEST_F(Activities, AchievementsTakeEachReportByTheirKind) {
  EnterLobby(R"({"Achievement": {"CurrentNum": "2900", "AlreadyIsGet": ""}})");
  // 2900 and 500 would make 3400, but progress stops at the target of 3000.
  Player().AddItemNum(Coin, 500);
  Player().UpdateModelState(104);
  Player().UpdateModelState(202);
  // The same grant id is sent twice. The expected 7, not 14, shows that it counts once.
  for (int attempt = 0; attempt < 2; ++attempt) {
    VelmoraPaymentClient::GetOrCreate().ChangeWalletToLocal("add", 7, "ONE_GRANT", "Test");
    Wait(1);
  }
  EXPECT_THAT(Player().GetAchievementCurrentNum(), ElementsAre(3000, 7, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0));
}

TEST_F(Activities, StoredProgressBeyondAnyIntegerShowsAsItsTarget) {
  // 1e20 is beyond even a 64-bit integer, and converting it directly would be undefined in C++. It
  // has to be limited first, and then counts as a target reached.
  EnterLobby(R"({"Achievement": {"Ids": "1|4|7|10|13|16|19|22|25|28|31|34", "CurrentNum": "1e20"}})");
  EXPECT_EQ(Badge("AchievementCountText"), 1);
}

TEST_F(Activities, AWonRaceCountsTowardsMissionsAndAchievements) {
  EnterLobby(R"({"SelectedModel": 120, "ModelState": "120", "CurrentChallengeLevel": 6})");
  StartRace(5);
  Tap("ShieldButton");
  PlayOn([] { return CurrentModule() == GameEndingScore; });
  Wait(5);
  ReenterLobby();
  EXPECT_GT(Player().GetDailyMissionCurNum(0), 0) << "props used";
  EXPECT_EQ(Player().GetDailyMissionCurNum(4), 1) << "story wins";
  EXPECT_EQ(Player().GetAchievementCurrentNum(7), 1) << "story wins";
}

TEST_F(Activities, MissionsChainWithinADayAndStartOverOnTheNext) {
  // There is no mission 99; an unknown number in the save must not get in the way of the others.
  EnterLobby(R"({"Item": {"Coin": 0},
                 "DailyMission": {"DateTime": "2024-12-31 08:00:00", "CurNum": "7|7", "CurMissionId": "1|99"}})");
  EXPECT_EQ(Badge("TaskCountText"), 1);
  Open("MissionsTab", "TaskButton", DailyMission);
  Tap("GetButton");
  Wait(1);
  EXPECT_TRUE(Shows("7/25"));
  DailyMissionCheckManager::Instance().Check(DailyMissionType::UseProp, 30);

  RestartKeepingTheClock();
  Open(DailyMission);
  const std::string address = std::exchange(Service<OnlineSettings>().BaseUrl, "http://127.0.0.1:1");
  // The wallet cannot be reached, so the claim brings no jewels yet. The forced click after the
  // address is restored tries to claim again, and 20 in total shows that the mission paid once.
  Tap("GetButton");
  Wait(1);
  EXPECT_EQ(Count(Jewel), 0);
  Service<OnlineSettings>().BaseUrl = address;
  ForceClick(DailyMission, "Item1/GetButton");
  ReenterLobby();
  EXPECT_EQ(Count(Coin), 300);
  EXPECT_EQ(Count(Jewel), 20);
  // The states follow the mission numbers: 1 and 2, both of the same chain, are taken.
  EXPECT_THAT(Player().GetDailyMissionState(), ElementsAre(1, 1, 0, 0, 0, 0));
  EXPECT_EQ(Badge("TaskCountText"), 0);

  Time::MoveWallClock(kHour);
  ReenterLobby();
  EXPECT_THAT(Player().GetDailMissionCurMissionId(), ElementsAre(1, 3, 5));
  EXPECT_THAT(Player().GetDailyMissionCurNum(), testing::Each(0));
  EXPECT_THAT(Player().GetDailyMissionState(), testing::Each(0));
}

TEST_F(Activities, TheCentrePaysOnlyWhatWasEarned) {
  OpenAllActivities();
  EnterLobby(R"({"Item": {"Coin": 0, "SpeedUp": 0, "ProtectShield": 0}, "CurrentChallengeLevel": 8,
                 "LuckyNumbersActivity": {"NumberSixState": true}, "GamePlayingActivity": {"Score": 80000, "Init": true},
                 "ClearanceRedPaper": {"IsInit": true, "Ids": "3", "State": ""}})");
  // Taps what a player can reach, at most five times, and then raises every claim button in the
  // box, reachable or not. Whatever an unearned button paid would show in the totals.
  const auto claimAll = [this](UISceneModuleType module) {
    Open(module);
    for (int taps = 0; taps < 5 && CanTap("GetButton"); ++taps) Tap("GetButton");
    for (const MyClickTrigger* button : Box(module).Object().AllInChildren<MyClickTrigger>()) {
      if (button->Name() == "GetButton") button->onMyOwnEvent.Raise();
    }
    Tap("CloseButton");
    Until(Activity);
  };
  Open(Activity);
  EXPECT_TRUE(Box(MainInterface).Part("ActivityTips").ActiveSelf());
  for (const auto module : {LuckyNumbers, GamePlayingActivity, ClearanceRedPaper}) claimAll(module);
  EXPECT_EQ(Count(ItemType::ProtectShield), 1);
  EXPECT_EQ(Count(Coin), 1500 + 300);
  EXPECT_EQ(Count(SpeedUp), 5 + 2);
  EXPECT_EQ(Count(Jewel), 0);
  ReenterLobby();
  EXPECT_FALSE(Box(MainInterface).Part("ActivityTips").ActiveSelf());

  // A score of 80000 paid no jewels above; one point more brings the 200, so the limit has to be
  // exceeded.
  Patch(R"({"GamePlayingActivity": {"Score": 80001}})");
  Open(Activity);
  claimAll(GamePlayingActivity);
  EXPECT_EQ(Count(Jewel), 200);
}

TEST_F(Activities, TheExchangeTradesEggs) {
  // 51 eggs pay for the first item at 50 and the second at 1, so the badge shows 2. The items at
  // 99 stay out of reach.
  Configure("Data/ExchangeActivityData", R"({
      "Item1": {"AwardId": 1, "Price": 50, "Rest": 1, "Award": "10*4"},
      "Item2": {"AwardId": 2, "Price": 1, "Rest": 1, "IsTrueGift": true},
      "Item3": {"Price": 99, "Award": "1*1"}, "Item4": {"Price": 99, "Award": "1*1"}})");
  OpenAllActivities();
  EnterLobby(R"({"Item": {"ColorEgg": 51}})");
  EXPECT_EQ(Badge("ExchangeActivityCountText"), 2);
  Open(Activity);
  ForceClick(Activity, "ActivityItem2/GoButton");
  Until(ExchangeActivity);
  EXPECT_TRUE(Shows("Failed to receive"));
  Tap("GetButton");
  Until(AwardItemBox);
  Tap("GetButton");
  // The first item had a single piece and is gone. The second is a true gift, which cannot be had
  // while the activity server is off.
  for (const char* button : {"Item1/GetButton", "Item2/GetButton"}) ForceClick(ExchangeActivity, button);
  Until(ExchangeActivity);
  EXPECT_EQ(Count(Apple), 4);
  EXPECT_EQ(Badge("ExchangeActivityCountText"), 0);

  ActivityServerClient& server = ExchangeActivityData::Instance().server;
  server.bActivityEnabled = true;
  server.iUserState = ActivityServerClient::kServerDecides;
  // The chances follow the order of the items: nothing for the first and certainty for the second.
  server.iArrServerProbability = {0, 1};
  // This makes two eggs. Closing the phone box gives up the first claim without paying, and the
  // second claim costs one, so one is left.
  Player().AddItemNum(ColorEgg, 1);
  Tap("GetButton");
  Until(PhoneNumberInput);
  Tap("CloseButton");
  Until(ExchangeActivity);
  Tap("GetButton");
  Fill("PhoneNumInput", "13800138000");
  Tap("CommitButton");
  Until(ExchangeActivity);
  EXPECT_EQ(Count(ColorEgg), 1) << "the claim that was given up costs nothing";
  EXPECT_TRUE(Shows("Received"));
}

}  // namespace
}  // namespace Marbeck

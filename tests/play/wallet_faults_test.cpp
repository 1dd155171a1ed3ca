// A player buys and is rewarded while the wallet answers late, drops the line after applying, refuses, and while the
// game is killed; in the end every diamond taken bought something once or came back.
#include <functional>

#include "online/account/velmora_auth_client.h"
#include "online/account/velmora_auth_response_parser.h"
#include "online/account/velmora_auth_session.h"
#include "online/backend_request.h"
#include "platform/net/http.h"
#include "platform/storage/data_folder.h"
#include "platform/text/date_time.h"
#include "tests/play/daily_draws.h"
#include "tests/play/line_to_the_back_end.h"
#include "tests/play/play_test.h"
#include "ui/navigation/box_manager.h"
#include "ui/shell/loading_page.h"

namespace Marbeck {
namespace {

using Kind = FaultyLine::Kind;

constexpr const char* kAppKey = "zephyrun_local_sandbox_key_01";
constexpr const char* kChangeRoute = "POST /api/v1/client/wallet/change";
constexpr int kPackPrice = 250;
constexpr int kPackStamina = 10;
/// Past the game's time-out for a request.
constexpr double kLate = 16;

class WalletFaults : public LineToTheBackEnd, public PlayTest {
 protected:
  WalletFaults() : LineToTheBackEnd({.databaseFile = ":memory:", .appKey = kAppKey}), PlayTest(GameOptions()) {}

  /// Taps the stamina box's pack of ten, for diamonds, and gives the wallet time to answer or not, or until the game
  /// is killed: at its first write that the data folder refuses.
  void BuyStamina() {
    if (!CanTap("BuyButton")) {
      Tap("RuntimeStrength");
      Until(Strength);
    }
    std::vector<Vec2> buys;
    for (const auto& button : Driver::Buttons()) {
      if (button.name == "BuyButton") buys.push_back(button.pixel);
    }
    if (buys.size() != 3) Abandon("The stamina box has no three packs.");
    driver->Tap(buys[1]);
    driver->WaitUntil(IsKilled, kLate);
  }
  /// What the shipped back end holds, read past the line.
  int ServerBalance() {
    HttpRequest request = GetRequest(
        VelmoraAuthClient::BuildValidateTokenUrl(VelmoraAuthSession::Account(), VelmoraAuthSession::Token()));
    const HttpResponse response = Service<Http>().SendBlocking(std::move(request));
    return VelmoraAuthResponseParser::TryParseWalletBalance(response.body).value_or(-1);
  }
  /// Back in the lobby after a start, whose refresh settles what was kept.
  void BackInTheLobby() {
    ReturnToLobby();
    Wait(3);
  }
  /// The wallet's books: every diamond taken bought something once, or came back.
  void ExpectBooksBalance(const char* step) {
    SCOPED_TRACE(step);
    const int bought = Count(ItemType::Strength) - startStamina_;
    ASSERT_EQ(bought % kPackStamina, 0);
    EXPECT_EQ(ServerBalance(), granted_ - bought / kPackStamina * kPackPrice);
    EXPECT_EQ(Count(ItemType::Jewel), ServerBalance());
  }

  void Begin(std::string_view changes = "{}") {
    EnterLobby(changes);
    GiveJewels(5000);
    granted_ = 5000;
    startStamina_ = Count(ItemType::Strength);
  }

  /// Takes the step once for each write that the game can be killed at, from the first on, and checks the books after
  /// each restart, until the step goes through whole. A step waits for the kill: the folder's first refused write.
  void KillAtEachWrite(const std::function<void()>& step, const std::function<void()>& expectBooks) {
    for (int writes = 0;; ++writes) {
      SCOPED_TRACE(fmt::format("killed after {} writes", writes));
      auto& limit = Service<DataFolder::ChangeLimit>();
      limit.changesLeft = writes;
      step();
      const bool wasKilled = limit.reached;
      Kill();
      BackInTheLobby();
      expectBooks();
      if (!wasKilled) return;
    }
  }
  static bool IsKilled() { return Service<DataFolder::ChangeLimit>().reached; }

  int granted_ = 0;
  int startStamina_ = 0;
};

/// The day's draws, each of whose turns wins diamonds.
class WalletFaultsInDraws : public WalletFaults {
 protected:
  using Draw = DailyDraw;
  static constexpr const auto& kDraws = kDailyDraws;

  WalletFaultsInDraws() { MakeEveryDrawWinJewels(*this); }

  /// Taps the draw, lets its show run and takes the prize, or goes as far as the game gets before it is killed: at its
  /// first write that the data folder refuses.
  void Take(const Draw& draw) {
    ShowModule(draw.box);
    Until(draw.box);
    Tap(draw.button);
    driver->WaitUntil([&] { return IsKilled() || CurrentModule() == draw.prizeBox; }, kLate);
    if (IsKilled()) return;
    Wait(1);
    if (CanTap("GetButton")) Tap("GetButton");
    driver->WaitUntil(IsKilled, 1);
  }
  /// Every turn used paid its prize once, and the local count follows the server from the next lobby.
  void ExpectPrizesPaid(const char* step) {
    SCOPED_TRACE(step);
    LoadingPage::Instance()->LoadLobby();
    BackInTheLobby();
    int prizes = 0;
    for (const Draw& draw : kDraws) prizes += (Player().*draw.used)() * draw.jewels;
    driver->WaitUntil([&] { return Count(ItemType::Jewel) == granted_ + prizes; }, 5);
    EXPECT_EQ(ServerBalance(), granted_ + prizes);
    EXPECT_EQ(Count(ItemType::Jewel), ServerBalance());
  }
};

TEST_F(WalletFaults, EveryDiamondTakenForStaminaBoughtItOnce) {
  Begin();

  line.Break(kChangeRoute, {Kind::Delay});
  BuyStamina();
  EXPECT_TRUE(Shows("No answer yet. Tap again to finish."));
  line.Mend();
  Wait(1);
  BuyStamina();
  ReturnToLobby();
  EXPECT_EQ(Count(ItemType::Strength), startStamina_ + kPackStamina) << "the late answer and the next tap buy once";
  ExpectBooksBalance("an answer after the time-out");

  line.Break(kChangeRoute, {Kind::LoseAnswer});
  BuyStamina();
  line.Mend();
  Kill();
  BackInTheLobby();
  EXPECT_EQ(Count(ItemType::Strength), startStamina_ + 2 * kPackStamina) << "applied, then the line dropped";
  ExpectBooksBalance("the line dropped after applying");

  line.Break(kChangeRoute, {Kind::Answer, 409, R"({"error":"wallet_locked","message":"Locked."})"});
  BuyStamina();
  line.Mend();
  ReturnToLobby();
  Restart();
  BackInTheLobby();
  EXPECT_EQ(Count(ItemType::Strength), startStamina_ + 2 * kPackStamina) << "a refusal buys nothing";
  ExpectBooksBalance("a refusal");
}

TEST_F(WalletFaults, AKillAtAnyWriteOfAStaminaPurchaseLeavesItBoughtOnceOrNotAtAll) {
  Begin();
  KillAtEachWrite([this] { BuyStamina(); }, [this] { ExpectBooksBalance("after the restart"); });
}

TEST_F(WalletFaults, TodaysSignInKilledAtAnyWriteIsTakenOnceWithItsDiamonds) {
  static constexpr int kFirstDayJewels = 20;
  Begin();
  const auto signIn = [this] {
    Tap("RewardsTab");
    Tap("SigInButton");
    Until(SignIn);
    Tap("GetButton");
    driver->WaitUntil([] { return IsKilled() || CurrentModule() == SignInReward; }, kLate);
  };
  KillAtEachWrite(signIn, [this] {
    EXPECT_EQ(ServerBalance(), granted_ + Player().GetSignInTimes() * kFirstDayJewels);
    EXPECT_EQ(Count(ItemType::Jewel), ServerBalance());
  });
  EXPECT_EQ(Player().GetSignInTimes(), 1);
}

TEST_F(WalletFaults, ADailyMissionClaimKilledAtAnyWriteIsPaidOnce) {
  static constexpr int kMissionJewels = 20;
  Begin(fmt::format(R"({{"DailyMission": {{"DateTime": "{}", "CurNum": "0|25", "CurMissionId": "2|3|5"}}}})",
                    DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss")));
  const auto claim = [this] {
    Tap("MissionsTab");
    Tap("TaskButton");
    Until(DailyMission);
    if (CanTap("GetButton")) Tap("GetButton");
    driver->WaitUntil(IsKilled, 2);
  };
  KillAtEachWrite(claim, [this] {
    EXPECT_THAT(ServerBalance() - granted_, testing::AnyOf(0, kMissionJewels));
    EXPECT_EQ(Count(ItemType::Jewel), ServerBalance());
  });
  EXPECT_EQ(ServerBalance(), granted_ + kMissionJewels) << "claimed, once";
}

TEST_F(WalletFaultsInDraws, EveryTurnUsedPaysItsPrizeOnceThroughLostAnswersAndKills) {
  Begin();
  for (const Draw& draw : kDraws) {
    SCOPED_TRACE(EnumName(draw.box));
    line.Break(kChangeRoute, {Kind::Delay});
    Take(draw);
    Wait(kLate);
    line.Mend();
    ReturnToLobby();
    ExpectPrizesPaid("an answer after the time-out");

    line.Break(kChangeRoute, {Kind::LoseAnswer});
    Take(draw);
    Kill();
    line.Mend();
    BackInTheLobby();
    ExpectPrizesPaid("the line dropped after applying");

    KillAtEachWrite([&] { Take(draw); }, [this] { ExpectPrizesPaid("after the restart"); });
  }
}

}  // namespace
}  // namespace Marbeck

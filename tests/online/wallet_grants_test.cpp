/*
 * Checks that a wallet change whose answer is missing is kept on disk, sent again and counted
 * once. Typically a grant fails, a log line shows that it was kept, the runtime is restarted and
 * connected, and the next balance refresh sends the change under its old business number. That
 * number lets the server recognise a repeat. Kept changes belong to an account and wait until it
 * is logged in; a refusal by the server drops them.
 */
#include "online/commerce/pending_wallet_changes.h"
#include "online/commerce/velmora_payment_client.h"
#include "online/commerce/velmora_wallet.h"
#include "online/online_settings.h"
#include "platform/storage/data_folder.h"
#include "tests/online/online_test.h"

namespace Marbeck {
namespace {

using Kind = FaultyLine::Kind;

constexpr const char* kClosedPort = "http://127.0.0.1:1";
constexpr const char* kKept = "Wallet grant kept to be sent again";

class WalletGrants : public OnlineTest {
 protected:
  WalletGrants() { LogIn(); }

  // A refresh also sends the kept changes of the current account, and its callback comes after
  // they are answered.
  void Refresh() {
    bool done = false;
    VelmoraPaymentClient::GetOrCreate().RefreshWalletBalanceToLocal(nullptr, [&](bool, int) { done = true; });
    PlayUntil([&] { return done; });
  }
  /// Each change of the wallet that reached the line: its action and business number.
  std::vector<std::string> Changes() {
    std::vector<std::string> changes;
    for (const auto& request : line.Requests(kChangeRoute)) {
      const Json body = Json::Parse(request.body).value_or(Json());
      changes.push_back(body["action"].AsString() + " " + body["biz_no"].AsString());
    }
    return changes;
  }
};

class LostGrantAnswer : public WalletGrants, public testing::WithParamInterface<FaultyLine::Case> {};

TEST_P(LostGrantAnswer, TheGrantIsSentAgainAfterARestartAndArrivesOnce) {
  if (GetParam().fault) {
    line.Break(kChangeRoute, *GetParam().fault);
  } else {
    Service<OnlineSettings>().BaseUrl = kClosedPort;
  }
  VelmoraWalletItem::AddJewel(30, "Achievement", "10_1");
  PlayUntil([&] { return CountLogged(kKept) == 1; });
  // Differs by case: with the closed port, for example, nothing reaches the line and this is 0.
  const std::size_t sent = Changes().size();
  const std::string stored = DataFolder::Read("WalletGrants.json").value_or("");
  EXPECT_THAT(stored, testing::Not(testing::HasSubstr(VelmoraAuthSession::Token())));
  const std::string bizNo = Json::Parse(stored).value_or(Json())[kAnn].Items().at(0)["biz_no"].AsString();
  EXPECT_EQ(bizNo, "ADD_ann_1_example_com_Achievement_10_1") << "made of the occasion alone";

  line.Mend();
  Restart();
  // Also restores BaseUrl for the case that pointed it at the closed port.
  Connect();
  Refresh();
  // Where the server had applied the first attempt, the same number keeps the balance at 30
  // instead of 60.
  EXPECT_EQ(Jewels(), 30);
  Refresh();
  EXPECT_EQ(Jewels(), 30);
  const std::vector<std::string> changes = Changes();
  ASSERT_EQ(changes.size(), sent + 1) << "sent again once, and no more once answered";
  EXPECT_EQ(changes.back(), "add " + bizNo);
}

INSTANTIATE_TEST_SUITE_P(, LostGrantAnswer, testing::ValuesIn(kLostWalletAnswers),
                         [](const auto& info) { return info.param.name; });

TEST_F(WalletGrants, ARefusalIsDroppedASpendWithoutAnAnswerIsSentAgainAndAnExpiredLoginWaitsForItsAccount) {
  VelmoraWalletItem::AddJewel(50, "Start", "1");
  PlayUntil([] { return Jewels() == 50; });
  line.Break(kChangeRoute, {Kind::Answer, 409, R"({"error":"wallet_full","message":"Full."})"});
  VelmoraWalletItem::AddJewel(30, "Refused", "1");
  PlayUntil([&] { return CountLogged("Wallet grant refused and dropped") == 1; });
  // A 503 decides nothing, unlike the 409 above, so this spend is kept: 50 - 10 = 40 after the
  // first refresh, and the second must not take 10 again.
  line.Break(kChangeRoute, {Kind::Answer, 503, "{}"});
  VelmoraWalletSpend::SpendJewel(10, "Test", "SPEND", nullptr, {});
  PlayUntil([&] { return Changes().size() == 3; });
  line.Mend();
  Refresh();
  Refresh();
  EXPECT_EQ(Jewels(), 40);

  VelmoraAuthSession::SaveLogin(kAnn, "expired", "1");
  VelmoraWalletItem::AddJewel(40, "Sign In Reward", "1");
  PlayUntil([&] { return CountLogged(kKept) == 1; });
  // The grant kept for kAnn must not go to kBob, whose wallet stays at 0; back on its own account
  // it makes 40 + 40 = 80.
  LogIn(kBob);
  Refresh();
  EXPECT_EQ(Jewels(), 0);
  LogIn(kAnn);
  Refresh();
  EXPECT_EQ(Jewels(), 80);
  const std::vector<std::string> changes = Changes();
  ASSERT_EQ(changes.size(), 6u);
  EXPECT_EQ(changes[0], "add ADD_ann_1_example_com_Start_1");
  EXPECT_EQ(changes[1], "add ADD_ann_1_example_com_Refused_1");
  EXPECT_THAT(changes[2], testing::StartsWith("deduct DEDUCT_ann_1_example_com_SPEND_"));
  EXPECT_EQ(changes[3], changes[2]) << "sent again under its own number, once";
  EXPECT_EQ(changes[4], "add ADD_ann_1_example_com_Sign_In_Reward_1");
  EXPECT_EQ(changes[5], changes[4]);
}

TEST_F(WalletGrants, ARefusalDoesNotHoldBackTheChangesKeptAfterIt) {
  // With 5 jewels in the wallet, adding the largest amount goes over what it can hold, so the
  // server refuses it. The 7 kept behind it must still arrive: 5 + 7 = 12.
  VelmoraWalletItem::AddJewel(5, "Start", "1");
  PlayUntil([] { return Jewels() == 5; });
  Service<OnlineSettings>().BaseUrl = kClosedPort;
  VelmoraWalletItem::AddJewel(PendingWalletChanges::kLargestAmount, "More than a wallet holds", "1");
  VelmoraWalletItem::AddJewel(7, "After", "1");
  PlayUntil([&] { return CountLogged(kKept) == 2; });
  Restart();
  Connect();
  Refresh();
  EXPECT_EQ(Jewels(), 12);
  EXPECT_EQ(CountLogged("Wallet grant refused and dropped"), 1);
}

TEST_F(WalletGrants, OverlappingRefreshesSendAKeptGrantOnce) {
  Service<OnlineSettings>().BaseUrl = kClosedPort;
  VelmoraWalletItem::AddJewel(9, "Slow", "1");
  PlayUntil([&] { return CountLogged(kKept) == 1; });
  Restart();
  Connect();
  line.Break(kChangeRoute, {Kind::Delay});
  int done = 0;
  for (int i = 0; i < 2; ++i) {
    VelmoraPaymentClient::GetOrCreate().RefreshWalletBalanceToLocal(nullptr, [&](bool, int) { ++done; });
  }
  PlayUntil([&] { return line.IsHolding(); });
  // While the first send is held, this gives the second refresh time in which a duplicate send
  // would show.
  Play(1);
  line.Mend();
  PlayUntil([&] { return done == 2; });
  EXPECT_EQ(Jewels(), 9);
  EXPECT_THAT(Changes(), testing::ElementsAre("add ADD_ann_1_example_com_Slow_1"));
  EXPECT_FALSE(Service<PendingWalletChanges>().IsKept(kAnn, "ADD_ann_1_example_com_Slow_1"));
}

TEST_F(WalletGrants, AGrantAskedForJustBeforeAKillArrivesAfterTheRestart) {
  VelmoraWalletItem::AddJewel(25, "Egg", "20261230_1");
  // No frame has been played since the call, so the grant must have been stored by the call
  // itself.
  Crash();
  EXPECT_EQ(Changes().size(), 0u) << "nothing was sent before the kill";
  Refresh();
  EXPECT_EQ(Jewels(), 25);
  Refresh();
  EXPECT_EQ(Changes().size(), 1u);
}

TEST_F(WalletGrants, KeptChangesThatNoWalletCouldTakeAreDroppedAndNumbersAreLoggedEscaped) {
  // 99999999999 is beyond a 32-bit integer, and that entry is dropped unsent. The \n is an escape
  // in the JSON, so the number read back holds a real line break; it is sent unchanged but must
  // appear escaped in the log.
  DataFolder::Replace("WalletGrants.json",
                      fmt::format(R"({{"{}":[{{"biz_no":"HUGE","amount":99999999999,"subject":"x"}},)"
                                  R"({{"biz_no":"A\nINFO forged","amount":3,"subject":"x"}}]}})",
                                  kAnn));
  Restart();
  Connect();
  Refresh();
  EXPECT_EQ(Jewels(), 3);
  EXPECT_THAT(Changes(), testing::ElementsAre("add A\nINFO forged"));
  EXPECT_GE(CountLogged("bizNo=\"A\\nINFO forged\""), 1);
  EXPECT_EQ(CountLogged("\nINFO forged"), 0) << "on one line, escaped";
}

}  // namespace
}  // namespace Marbeck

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

/// The ways for a grant's answer to go missing.
const FaultyLine::Case kLostAnswers[] = {
    {"Refused", std::nullopt},
    {"Status503", {{Kind::Answer, 503, R"({"error":"busy"})"}}},
    {"Hang", {{Kind::Hang}}},
    {"AppliedButTheAnswerLost", {{Kind::LoseAnswer}}},
    {"CutOff", {{Kind::CutOff, 200, R"({"wallet":{"balance":30}})"}}},
    {"Unreadable", {{Kind::Answer, 200, "<html>"}}},
};

class WalletGrants : public OnlineTest {
 protected:
  WalletGrants() { LogIn(); }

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
  const std::size_t sent = Changes().size();
  const std::string stored = DataFolder::Read("WalletGrants.json").value_or("");
  EXPECT_THAT(stored, testing::Not(testing::HasSubstr(VelmoraAuthSession::Token())));
  const std::string bizNo = Json::Parse(stored).value_or(Json())[kAnn].Items().at(0)["biz_no"].AsString();
  EXPECT_THAT(bizNo, testing::StartsWith("ADD_ann_1_example_com_Achievement_10_1_"));

  line.Mend();
  Restart();
  Connect();
  Refresh();
  EXPECT_EQ(Jewels(), 30);
  Refresh();
  EXPECT_EQ(Jewels(), 30);
  const std::vector<std::string> changes = Changes();
  ASSERT_EQ(changes.size(), sent + 1) << "sent again once, and no more once answered";
  EXPECT_EQ(changes.back(), "add " + bizNo);
}

INSTANTIATE_TEST_SUITE_P(, LostGrantAnswer, testing::ValuesIn(kLostAnswers),
                         [](const auto& info) { return info.param.name; });

TEST_F(WalletGrants, ARefusalIsDroppedASpendIsNotRepeatedAndAnExpiredLoginWaitsForItsAccount) {
  line.Break(kChangeRoute, {Kind::Answer, 409, R"({"error":"wallet_full","message":"Full."})"});
  VelmoraWalletItem::AddJewel(30, "Refused", "");
  PlayUntil([&] { return CountLogged("Wallet grant refused and dropped") == 1; });
  line.Break(kChangeRoute, {Kind::Answer, 503, "{}"});
  VelmoraWalletSpend::SpendJewel(10, "Test", "SPEND", nullptr, {});
  PlayUntil([&] { return Changes().size() == 2; });
  line.Mend();
  Refresh();
  EXPECT_EQ(Changes().size(), 2u);

  VelmoraAuthSession::SaveLogin(kAnn, "expired", "1");
  VelmoraWalletItem::AddJewel(40, "Sign In Reward", "");
  PlayUntil([&] { return CountLogged(kKept) == 1; });
  LogIn(kBob);
  Refresh();
  EXPECT_EQ(Jewels(), 0);
  LogIn(kAnn);
  Refresh();
  EXPECT_EQ(Jewels(), 40);
  EXPECT_THAT(Changes(), testing::ElementsAre(testing::StartsWith("add ADD_ann_1_example_com_Refused_"),
                                              testing::StartsWith("deduct "),
                                              testing::StartsWith("add ADD_ann_1_example_com_Sign_In_Reward_"),
                                              testing::StartsWith("add ADD_ann_1_example_com_Sign_In_Reward_")));
}

}  // namespace
}  // namespace Marbeck

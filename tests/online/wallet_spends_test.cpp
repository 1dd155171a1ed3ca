/*
 * Tests spending jewels over a line to the wallet server that can fail, so that one purchase is
 * paid for once and its thing given once, whether the player taps again, restarts or crashes. The
 * fixture starts with 100 jewels and a registered kind of goods. The tests break the line, buy,
 * mend it and refresh, then compare the balance, the things given and the deduct requests the line
 * has recorded. Callbacks leave one character each in a shared string, so their order is checked
 * too.
 */
#include "online/commerce/velmora_payment_client.h"
#include "online/commerce/velmora_wallet.h"
#include "online/commerce/wallet_goods.h"
#include "online/online_settings.h"
#include "platform/storage/data_folder.h"
#include "tests/online/online_test.h"

namespace Marbeck {
namespace {

using Kind = FaultyLine::Kind;

constexpr const char* kKept = "Wallet spend kept to be sent again";
constexpr int kStart = 100;
constexpr int kPrice = 30;

/// A player with jewels, and a shop whose one thing is counted each time it is given.
class WalletSpends : public OnlineTest {
 protected:
  WalletSpends() {
    LogIn();
    VelmoraWalletItem::AddJewel(kStart, "Start", "1");
    PlayUntil([] { return Jewels() == kStart; });
    OpenShop();
  }

  void OpenShop() {
    WalletGoods::Register("Thing", [this](const Json& goods) {
      given.push_back(goods["purchase"].AsString());
      return true;
    });
  }
  void Buy(const char* kind = "Thing") {
    VelmoraWalletSpend::SpendJewel(
        kPrice, "Buy Thing", "THING", nullptr, [this] { outcomes += '+'; }, [this] { outcomes += '-'; }, {},
        Json::MakeObject({{"kind", kind}}));
  }
  void Refresh() {
    bool done = false;
    VelmoraPaymentClient::GetOrCreate().RefreshWalletBalanceToLocal(nullptr, [&](bool, int) { done = true; });
    PlayUntil([&] { return done; });
  }
  // The goods are registered again before anything is refreshed, because a kept spend can be
  // delivered during the refresh. The lists of the fixture survive the restart and count over both
  // runs.
  void StartAgain() {
    Restart();
    Connect();
    OpenShop();
  }
  // A case without a fault sends the client to a port where no server is expected, so the request
  // never reaches the line at all.
  void BreakLine(const FaultyLine::Case& fault) {
    if (fault.fault) {
      line.Break(kChangeRoute, *fault.fault);
    } else {
      Service<OnlineSettings>().BaseUrl = "http://127.0.0.1:1";
    }
  }
  void MendLine() {
    line.Mend();
    Service<OnlineSettings>().BaseUrl = line.Address();
  }
  // A spend that was sent twice appears twice here, with the same number.
  std::vector<std::string> Spends() {
    std::vector<std::string> spends;
    for (const auto& request : line.Requests(kChangeRoute)) {
      const Json body = Json::Parse(request.body).value_or(Json());
      if (body["action"].AsString() == "deduct") spends.push_back(body["biz_no"].AsString());
    }
    return spends;
  }
  int ServerJewels() {
    Refresh();
    return Jewels();
  }

  std::vector<std::string> given;
  std::string outcomes;
};

class LostSpendAnswer : public WalletSpends, public testing::WithParamInterface<FaultyLine::Case> {};

TEST_P(LostSpendAnswer, TheNextTapOfTheOfferSendsTheSameSpendAndGivesTheThingOnce) {
  BreakLine(GetParam());
  Buy();
  // Mending the line before the spend is kept could let the first attempt succeed, and nothing
  // would be left to send again.
  PlayUntil([&] { return CountLogged(kKept) == 1; });
  EXPECT_EQ(outcomes, "-");
  EXPECT_THAT(given, testing::IsEmpty());
  MendLine();

  Buy();
  PlayUntil([&] { return outcomes == "-+"; });
  EXPECT_EQ(given.size(), 1u);
  EXPECT_EQ(ServerJewels(), kStart - kPrice);
  const std::vector<std::string> spends = Spends();
  // An empty list has no front() to compare with, so the test must stop here.
  ASSERT_FALSE(spends.empty());
  EXPECT_THAT(spends, testing::Each(spends.front())) << "one purchase, one number";
  EXPECT_EQ(given.front(), spends.front());
}

TEST_P(LostSpendAnswer, AfterARestartTheRefreshSendsItAgainAndTheThingIsGivenOnce) {
  BreakLine(GetParam());
  Buy();
  PlayUntil([&] { return CountLogged(kKept) == 1; });
  MendLine();
  StartAgain();
  Refresh();
  EXPECT_EQ(given.size(), 1u);
  EXPECT_EQ(Jewels(), kStart - kPrice);
  // If this second refresh delivered the settled purchase again, the count below would be 3
  // instead of 2.
  Refresh();
  outcomes.clear();
  Buy();
  PlayUntil([&] { return outcomes == "+"; });
  EXPECT_EQ(given.size(), 2u) << "a new purchase once the first is settled";
  EXPECT_EQ(ServerJewels(), kStart - 2 * kPrice);
}

INSTANTIATE_TEST_SUITE_P(, LostSpendAnswer, testing::ValuesIn(kLostWalletAnswers),
                         [](const auto& info) { return info.param.name; });

// No goods are registered for this kind, so the spend goes through when sent again but can't be
// delivered. The server sees two deducts with the lost one, then an add of 30 whose number is that
// of the spend with "_BACK" behind it.
TEST_F(WalletSpends, WhatCanNoLongerBeGivenComesBackAsItsJewels) {
  line.Break(kChangeRoute, {Kind::LoseAnswer});
  Buy("RaceItemOfARaceThatIsOver");
  PlayUntil([&] { return CountLogged(kKept) == 1; });
  line.Mend();
  StartAgain();
  Refresh();
  Refresh();
  EXPECT_EQ(Jewels(), kStart);
  const std::vector<std::string> spends = Spends();
  ASSERT_EQ(spends.size(), 2u);
  std::vector<std::string> grants;
  for (const auto& request : line.Requests(kChangeRoute)) grants.push_back(request.body);
  EXPECT_THAT(grants.back(), testing::HasSubstr(R"("action":"add","amount":"30","biz_no":")" + spends[0] + "_BACK"));
}

TEST_F(WalletSpends, AKillBeforeTheSpendIsSentLeavesTheJewelsAndTheNextTapBuysOnce) {
  Buy();
  // No frame runs between the tap and the crash, so the spend has not left the client yet.
  Crash();
  OpenShop();
  Refresh();
  EXPECT_EQ(Jewels(), kStart);
  EXPECT_THAT(Spends(), testing::IsEmpty());
  Buy();
  PlayUntil([&] { return outcomes == "+"; });
  EXPECT_EQ(given.size(), 1u);
  EXPECT_EQ(ServerJewels(), kStart - kPrice);
}

TEST_F(WalletSpends, ARefusedSpendIsDroppedAndBuysNothing) {
  // The price is 101 with 100 jewels at hand, which ends in the third callback alone. The refresh
  // afterwards shows that a refused spend isn't sent a second time.
  VelmoraWalletSpend::SpendJewel(
      kStart + 1, "Buy Thing", "THING", nullptr, [this] { outcomes += '+'; }, [this] { outcomes += '-'; },
      [this] { outcomes += '$'; }, Json::MakeObject({{"kind", "Thing"}}));
  PlayUntil([&] { return outcomes == "$"; });
  Refresh();
  EXPECT_THAT(given, testing::IsEmpty());
  EXPECT_EQ(Spends().size(), 1u);
  EXPECT_EQ(Jewels(), kStart);
}

}  // namespace
}  // namespace Marbeck

/*
 * Runs the account, profile and commerce clients against each failure in kCases and checks that
 * they keep what they had and recover. Break spoils one route, the test acts, and Mend restores
 * the line before the recovery is checked. Where the status is 200 although the body is useless,
 * some requests still count as done, which LooksLikeSuccess tells apart.
 */
#include "online/cloud/velmora_user_data_client.h"
#include "online/commerce/purchase_redirector.h"
#include "online/commerce/velmora_payment_client.h"
#include "online/commerce/velmora_product_catalog.h"
#include "online/commerce/velmora_wallet.h"
#include "online/online_settings.h"
#include "tests/online/online_test.h"

namespace Marbeck {
namespace {

using Kind = FaultyLine::Kind;

constexpr const char* kClosedPort = "http://127.0.0.1:1";
// A body fit for success, so in Status300 and CutOff only the status or the cut can be the reason
// to fail.
constexpr const char* kPlausible = R"({"token":"t","wallet":{"balance":1},"data":{},"product_groups":[],
                                       "payment":{"pay_url":"http://localhost/"}})";
constexpr const char* kWrongKinds = R"({"token":7,"user":[],"wallet":{"balance":"x"},"data":[1],
                                        "product_groups":[{"code":"coin_pack","products":[3]}],"payment":{"pay_url":{}}})";

using Case = FaultyLine::Case;

// The case without a fault is made by pointing the clients at a closed port. Garbage joins a byte
// that is not valid UTF-8 to 5000 arrays that are opened and not closed.
const Case kCases[] = {
    {"Refused", std::nullopt},
    {"Status500EchoingTheRequest", {{Kind::Echo}}},
    {"Status300", {{Kind::Answer, 300, kPlausible}}},
    {"Hang", {{Kind::Hang}}},
    {"CutOff", {{Kind::CutOff, 200, kPlausible}}},
    {"Garbage", {{Kind::Answer, 200, "\xff<html>" + std::string(5000, '[')}}},
    {"WrongKinds", {{Kind::Answer, 200, kWrongKinds}}},
};

class ServerFault : public OnlineTest, public testing::WithParamInterface<Case> {
 protected:
  void Break(const char* route) {
    // Undoes the previous break first, so that one route at a time is faulty.
    Mend();
    if (GetParam().fault) {
      line.Break(route, *GetParam().fault);
    } else {
      Service<OnlineSettings>().BaseUrl = kClosedPort;
    }
  }

  void Mend() {
    line.Mend();
    Service<OnlineSettings>().BaseUrl = line.Address();
  }

  static bool LooksLikeSuccess() {
    const auto& fault = GetParam().fault;
    return fault && fault->kind == Kind::Answer && fault->status == 200;
  }

  bool Outcome(const std::function<void(std::function<void(bool)>)>& start) {
    // Shared with the callback, which may still run after the wait has timed out. In that case
    // PlayUntil has already failed the test and the returned true means nothing.
    const auto outcome = std::make_shared<std::optional<bool>>();
    start([outcome](bool success) { *outcome = success; });
    PlayUntil([&] { return outcome->has_value(); });
    return outcome->value_or(true);
  }
};

TEST_P(ServerFault, AccountRequestsFailWithTheNetworkText) {
  LogIn();
  Break(kLoginRoute);
  const VelmoraAuthResult login = Await(Auth().Login(kAnn, kPassword));
  EXPECT_FALSE(login.Success);
  EXPECT_EQ(login.Message, "Network error. Please try again.");
  // Status500EchoingTheRequest sends the password back, and the error code must not pass it on.
  EXPECT_THAT(login.ErrorCode, testing::Not(testing::HasSubstr("horse")));

  Break(kRegisterRoute);
  // A status of 200 is enough for registration, whatever the body; the login above also needs a
  // usable one.
  EXPECT_EQ(Await(Auth().Register(kBob, kPassword)).Success, LooksLikeSuccess());
  Break(kBalanceRoute);
  EXPECT_FALSE(Await(Auth().ValidateToken(kAnn, VelmoraAuthSession::Token())).Success);
}

TEST_P(ServerFault, AFailedReadOnANewDeviceLeavesTheCloudCopyAlone) {
  LogIn();
  SetCoins(111);
  Sync();

  SwitchToDevice("tablet");
  LogIn();
  Break(kReadRoute);
  Sync();
  Mend();
  SetCoins(5);
  // The tablet has not managed to read the cloud copy, so its 5 coins must not replace the 111
  // there.
  VelmoraUserDataClient::FlushSaveCurrentPlayerData();
  Play(5);
  SwitchToDevice("tablet");
  EXPECT_EQ(CloudCoins(), 111);
  Sync();
  EXPECT_EQ(Coins(), 111);
}

TEST_P(ServerFault, AFailedUploadLosesNoProgress) {
  LogIn();
  Sync();
  Break(kWriteRoute);
  SetCoins(111);
  Await(VelmoraUserDataClient::GetOrCreate().SaveCurrentPlayerData());
  // The failure is logged exactly when the status or the transfer shows it; either way the next
  // Sync must keep the 111 coins.
  EXPECT_EQ(CountLogged("PUT failed") == 0, LooksLikeSuccess());
  Mend();
  Sync();
  EXPECT_EQ(Coins(), 111);
  PlayUntil([&] { return CloudCoins() == 111; });
}

TEST_P(ServerFault, CommerceKeepsWhatItHadAndWorksAgainAfterwards) {
  LogIn();
  const auto refreshCatalog = [](auto done) { VelmoraProductCatalog::Refresh(nullptr, done); };
  const auto spend = [](auto done) {
    VelmoraWalletSpend::SpendJewel(10, "Test", "", nullptr, [=] { done(true); }, [=] { done(false); });
  };
  VelmoraWalletItem::AddJewel(70, "Test", "");
  PlayUntil([] { return Jewels() == 70; });
  ASSERT_TRUE(Outcome(refreshCatalog));

  Break(kCatalogRoute);
  EXPECT_FALSE(Outcome(refreshCatalog));
  EXPECT_EQ(VelmoraProductCatalog::GetCoinPackProducts().size(), 5u);

  Break(kBalanceRoute);
  EXPECT_FALSE(Outcome([](auto done) {
    VelmoraPaymentClient::GetOrCreate().RefreshWalletBalanceToLocal(nullptr, [=](bool success, int) { done(success); });
  }));
  Break(kChangeRoute);
  EXPECT_FALSE(Outcome(spend));
  EXPECT_EQ(Jewels(), 70);

  Break(kPaymentRoute);
  PurchaseRedirector::OpenCashPurchase("coins_600", "test");
  PlayUntil([] { return !VelmoraPaymentClient::IsCheckoutActive(); });
  EXPECT_THAT(openedUrls, testing::IsEmpty());

  Mend();
  EXPECT_TRUE(Outcome(refreshCatalog));
  EXPECT_TRUE(Outcome(spend));
  // 70 - 10: of the two spends only the one after Mend has been taken.
  EXPECT_EQ(Jewels(), 60);
}

INSTANTIATE_TEST_SUITE_P(, ServerFault, testing::ValuesIn(kCases), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Marbeck

/*
 * Checks checkouts and jewel wallet changes end to end, with the clients talking to the test back
 * end through a line that can be broken. The fixture logs in and waits for a first balance read,
 * so the tests start from a settled wallet. A test starts an operation, plays frames until a
 * callback or a state shows the outcome, and then compares balance, recorded requests and opened
 * URLs. A check straight after an asynchronous call sees the state before the network has replied.
 */
#include "online/commerce/purchase_redirector.h"
#include "online/commerce/velmora_payment_client.h"
#include "online/commerce/velmora_payment_web_view.h"
#include "online/commerce/velmora_wallet.h"
#include "platform/host/web_view.h"
#include "platform/net/http.h"
#include "tests/online/online_test.h"

namespace Marbeck {
namespace {

using Kind = FaultyLine::Kind;

/// A host whose web view shows whatever it is given.
struct WillingWebView : WebView {
  std::optional<std::string> Show(const std::string& url, const std::string&,
                                  const std::string& notifyObject) override {
    shown = url;
    listener = notifyObject;
    return std::nullopt;
  }

  std::string shown;
  std::string listener;
};

/// Asks for jewels as the app quits, as a prize does whose show the quit cuts short.
struct GrantOnQuit : Component {
  void OnAppQuit() override {
    // The callback copies the pointer, so it can write the answer without touching this component.
    // The optional it points to must outlive the quit.
    VelmoraPaymentClient::GetOrCreate().ChangeWalletToLocal("add", 5, "QUIT", "Test", nullptr,
                                                            [answer = answer](bool success, int balance) {
                                                              if (success) *answer = balance;
                                                            });
  }

  std::optional<int>* answer = nullptr;
};

class Commerce : public OnlineTest {
 protected:
  Commerce() {
    LogIn();
    bool read = false;
    // The flag is a local held by reference, so the answer has to come before the constructor
    // ends. A failed read ends the wait as well.
    Client().RefreshWalletBalanceToLocal(nullptr, [&](bool, int) { read = true; });
    PlayUntil([&] { return read; });
    VelmoraPaymentWebView::ExternalBrowserReturned().Connect([this] { ++returns; });
  }

  static VelmoraPaymentClient& Client() { return VelmoraPaymentClient::GetOrCreate(); }
  static bool CheckoutActive() { return VelmoraPaymentClient::IsCheckoutActive(); }
  static void PressPay(const std::string& url) {
    EXPECT_EQ(Service<Http>().SendBlocking({.method = "POST", .url = url}).code, 303);
  }
  void AwaitBrowser() {
    PlayUntil([&] { return !openedUrls.empty(); });
  }

  int returns = 0;
};

TEST_F(Commerce, APackBoughtInTheBrowserArrivesThroughThePoll) {
  PurchaseRedirector::OpenCashPurchase(PayType::JewelGift, "test");
  // Comes while the first checkout is active and must add no request: the one recorded below asks
  // for coins_600, the product of the first call.
  PurchaseRedirector::OpenCashPurchase("coins_100", "second tap");
  AwaitBrowser();
  Play(7);
  const auto requests = line.Requests(kPaymentRoute);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(
      requests[0].body,
      fmt::format(R"({{"app_key":"{}","account":"{}","token":"{}","group_id":"coin_pack","product_id":"coins_600",)"
                  R"("return_url":"{}/sites/drennix-games/payment-return"}})",
                  kAppKey, kAnn, VelmoraAuthSession::Token(), line.Address()));
  EXPECT_TRUE(CheckoutActive());
  EXPECT_EQ(Jewels(), 0);

  PressPay(openedUrls.at(0));
  PlayUntil([] { return !CheckoutActive(); }, 6);
  EXPECT_EQ(Jewels(), 600);
  EXPECT_EQ(VelmoraPaymentClient::GetLastSyncedWalletBalance(), 600);
}

TEST_F(Commerce, AnUnpaidCheckoutEndsAfterNinetySeconds) {
  PurchaseRedirector::OpenCashPurchase("coins_600", "test");
  AwaitBrowser();
  // Counted from the opened browser: still active after 89 s, then gone within 8 more.
  Play(89);
  EXPECT_TRUE(CheckoutActive());
  PlayUntil([] { return !CheckoutActive(); }, 8);
}

TEST_F(Commerce, ComingBackFromTheBrowserEndsTheCheckoutOnceAndThePollGoesOn) {
  std::vector<std::string> outcomes;
  // The first amount is refused at once, the second starts a checkout and the third finds it
  // active. The "ok" of the second needs the network, so it comes last in the list. Its half is
  // rounded up: 12.345 times 100 is 1234.5, which arrives as 1235 jewels.
  for (const char* amount : {"-5", " 12.345 ", "3"}) {
    PurchaseRedirector::OpenCustomRecharge(
        amount, "test", nullptr,
        [&](bool ok, const std::string& code, const std::string&) { outcomes.push_back(ok ? "ok" : code); });
  }
  AwaitBrowser();
  EXPECT_THAT(outcomes, testing::ElementsAre("invalid_amount", "checkout_active", "ok"));
  // Leaves and returns twice; the second return finds no checkout to end, so the count stays at 1.
  for (const bool focused : {false, true, false, true}) runtime->SetFocused(focused);
  EXPECT_FALSE(CheckoutActive());
  EXPECT_EQ(returns, 1);

  PressPay(openedUrls.at(0));
  PlayUntil([] { return Jewels() == 1235; });
}

TEST_F(Commerce, TheWebViewsReturnPageReadsTheWalletOnceMore) {
  auto& view = Provide<WebView, WillingWebView>();
  const std::string url = Await(Client().CreatePaymentByProductCode("coins_100")).PayUrl;
  VelmoraPaymentClient::TryBeginCheckoutSession();
  VelmoraPaymentWebView::Instance().Open(url);
  PressPay(view.shown);
  // The check at the head of the loop runs before each message, so it also shows that both
  // "reopen" closes left the checkout active. Only "payment_return" ends it.
  for (const char* reason : {"reopen", "reopen", "payment_return"}) {
    EXPECT_TRUE(CheckoutActive());
    Service<HostMessages>().Send({"OnVelmoraPaymentWebViewClosed", reason, view.listener});
    RunFrames();
  }
  EXPECT_FALSE(CheckoutActive());
  EXPECT_EQ(returns, 1);
  EXPECT_THAT(openedUrls, testing::IsEmpty());
  PlayUntil([] { return Jewels() == 100; });
}

TEST_F(Commerce, PaymentFailuresHaveTheirCodes) {
  // The 299 is still read as a success, hence the complaint about the body. Without an error field
  // both code and message take their defaults, so the "x" of the last row is not shown.
  const std::tuple<int, const char*, const char*> answers[] = {
      {200, "", "empty_response: Payment response is empty."},
      {299, R"({"payment":{"pay_url":""}})", "invalid_payment_response: Payment response is invalid."},
      {400, R"({"error":"closed","message":"Come back later."})", "closed: Come back later."},
      {400, R"({"error":"closed"})", "closed: Payment request failed."},
      {503, R"({"message":"x"})", "payment_request_failed: Payment request failed."}};
  for (const auto& [status, body, expected] : answers) {
    line.Break(kPaymentRoute, {Kind::Answer, status, body});
    const VelmoraPaymentResult result = Await(Client().CreatePaymentByProductCode("coins_600"));
    EXPECT_EQ(result.ErrorCode + ": " + result.Message, expected);
  }
  EXPECT_EQ(Await(Client().CreatePayment(PayType::CoinGift)).ErrorCode, "unsupported_product");
  VelmoraAuthSession::Clear();
  EXPECT_EQ(Await(Client().CreatePayment(PayType::JewelGift)).ErrorCode, "missing_login");
}

TEST_F(Commerce, SpendsWaitTheirTurnAndTheServerDecides) {
  VelmoraWalletItem::AddItem(ItemType::Jewel, 50, "Smash Egg", "é");
  PlayUntil([] { return Jewels() == 50; });
  // Other characters in account, subject and id become underscores; the two at the end are the
  // separator and the é.
  EXPECT_THAT(
      line.Requests(kChangeRoute).at(0).body,
      testing::EndsWith(
          R"("action":"add","amount":"50","biz_no":"ADD_ann_1_example_com_Smash_Egg__","subject":"Smash Egg"})"));

  std::string outcomes;
  const auto spend = [&](int amount, const char* offer) {
    return VelmoraWalletSpend::SpendJewel(
        amount, "Test", offer, nullptr, [&] { outcomes += '+'; }, [&] { outcomes += '-'; }, [&] { outcomes += '$'; });
  };
  // 50 - 30 - 1 leaves 19, so the next 30 gives '$', the 503 gives '-', and the free one succeeds
  // without a frame.
  EXPECT_TRUE(spend(30, "X"));
  EXPECT_TRUE(spend(1, "Y")) << "waits for the first instead of vanishing";
  PlayUntil([&] { return outcomes == "++"; });
  EXPECT_TRUE(spend(30, "X"));
  PlayUntil([&] { return outcomes == "++$"; });
  line.Break(kChangeRoute, {Kind::Answer, 503});
  EXPECT_TRUE(spend(10, "Z"));
  PlayUntil([&] { return outcomes == "++$-"; });
  line.Mend();
  EXPECT_TRUE(spend(0, "Free"));
  EXPECT_EQ(outcomes, "++$-+");
  EXPECT_EQ(Jewels(), 19);
  // One add and four spends: the spend of 0 sends nothing, while the one beyond the balance does
  // go to the server.
  EXPECT_EQ(line.Requests(kChangeRoute).size(), 5u);
}

TEST_F(Commerce, AChangeOutlivesTheBoxThatAskedForIt) {
  SceneObject& box = Scene::Create("Box");
  line.Break(kChangeRoute, {Kind::Delay});
  Client().ChangeWalletToLocal("add", 5, "N", "Test", &box, [](bool, int) { ADD_FAILURE() << "the box is gone"; });
  // Destroyed before a frame has been played: the change must still be sent, and only the callback
  // is lost with its owner.
  box.Destroy();
  PlayUntil([&] { return line.IsHolding(); });
  line.Mend();
  PlayUntil([] { return Jewels() == 5; });
}

TEST_F(Commerce, AChangeAskedForAsTheAppQuitsIsAnsweredBeforeItEnds) {
  std::optional<int> answer;
  Scene::Create("Box").Add<GrantOnQuit>().answer = &answer;
  // No frame is played after this, so the answer must have come during the quit.
  Restart();
  EXPECT_EQ(answer, 5);
}

TEST_F(Commerce, AnAnswerForThePreviousAccountIsNotApplied) {
  std::optional<bool> succeeded;
  line.Break(kChangeRoute, {Kind::Delay});
  Client().ChangeWalletToLocal("add", 777, "N", "Test", nullptr, [&](bool success, int) { succeeded = success; });
  PlayUntil([&] { return line.IsHolding(); });
  // Changes the account while the answer for the old one is held; when it arrives, it must be
  // reported as failed and leave the new account's balance alone.
  VelmoraAuthSession::SaveLogin(kBob, "token", "2");
  Profile().SwitchToCurrentAuthAccount();
  line.Mend();
  PlayUntil([&] { return succeeded.has_value(); });
  EXPECT_EQ(succeeded, false);
  EXPECT_NE(Jewels(), 777);
  EXPECT_EQ(VelmoraPaymentClient::GetLastSyncedWalletBalance(), -1);
}

}  // namespace
}  // namespace Marbeck

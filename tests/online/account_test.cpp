/*
 * Checks accounts against a test server: registering, logging in, keeping the session across
 * restarts, and the wording of refusals. Requests are recorded on the line between the two, which
 * can also be told to fail them, so tests can look at exactly what was sent. The last two tests
 * need no server and check how wallet answers are read and which settings are accepted.
 */
#include "online/account/velmora_auth_response_parser.h"
#include "online/online_settings.h"
#include "platform/core/time.h"
#include "tests/online/online_test.h"

namespace Marbeck {
namespace {

using Account = OnlineTest;

TEST_F(Account, RegistersLogsInAndIsStillValidAfterARestart) {
  SwitchToDevice("phone");
  LogIn();
  const auto login = line.Requests(kLoginRoute).at(0);
  EXPECT_EQ(login.contentType, "application/json");
  // The comparison stops at the quote that opens the password, so it does not depend on how the
  // password is sent.
  EXPECT_THAT(login.body,
              testing::StartsWith(fmt::format(R"({{"app_key":"{}","account":"{}","password":")", kAppKey, kAnn)));

  // Switching to the device already in use restarts the app there, so the token below comes from
  // what was stored.
  SwitchToDevice("phone");
  const std::string token = VelmoraAuthSession::Token();
  EXPECT_TRUE(Await(Auth().ValidateToken(VelmoraAuthSession::Account(), token)).Success);
  EXPECT_EQ(
      line.Requests(kBalanceRoute).at(0).target,
      fmt::format("/api/v1/client/wallet/balance?app_key={}&account=ann%2B1%40example.com&token={}", kAppKey, token));
  EXPECT_FALSE(Await(Auth().ValidateToken(kBob, token)).Success);

  VelmoraAuthSession::Clear();
  // The crash follows at once, so clearing the session must have reached the storage by itself.
  Crash();
  EXPECT_FALSE(VelmoraAuthSession::HasStoredSession());
}

TEST_F(Account, RefusalsAreWordedForThePlayer) {
  // This also registers Ann, which makes the second registration below a duplicate.
  LogIn();
  EXPECT_EQ(Await(Auth().Login(kAnn, "e")).Message, "Email or password is incorrect.");
  EXPECT_EQ(Await(Auth().Register(kAnn, "e")).ErrorCode, "user_already_exists");
  EXPECT_EQ(Await(Auth().Register("@", "e")).Message, "Please check your email and password.");
  // This comes last because the server refuses the changed key whatever the password is.
  Service<OnlineSettings>().AppKey = "another";
  EXPECT_EQ(Await(Auth().Login(kAnn, kPassword)).Message, "App configuration error.");
}

TEST_F(Account, AHangingRequestIsGivenUpAfterFifteenRealSecondsEvenWhilePaused) {
  line.Break(kLoginRoute, {FaultyLine::Kind::Hang});
  runtime->SetPaused(true);
  Time::SetTargetFrameRate(0);
  // The wait is measured in real time, because the timeout has to run on while the game is paused.
  const double start = Time::Real();
  EXPECT_FALSE(Await(Auth().Login(kAnn, kPassword)).Success);
  EXPECT_NEAR(Time::Real() - start, 15, 0.1);
  // A request that timed out is not sent again.
  EXPECT_EQ(line.Requests(kLoginRoute).size(), 1u);
}

TEST(WalletAnswer, NeedsAWalletAndNoError) {
  // A wallet without a balance counts as 0, but an answer without a wallet is no balance. The
  // value 4294967303 is 2^32 + 7 and must be refused, not cut down to 7.
  const std::pair<const char*, std::optional<int>> cases[] = {{R"({"wallet":{"balance":7},"error":""})", 7},
                                                              {R"({"wallet":{}})", 0},
                                                              {R"({"wallet":{"balance":7},"error":"x"})", std::nullopt},
                                                              {R"({"wallet":{"balance":4294967303}})", std::nullopt},
                                                              {R"({"balance":7})", std::nullopt}};
  for (const auto& [answer, balance] : cases) {
    EXPECT_EQ(VelmoraAuthResponseParser::TryParseWalletBalance(answer), balance) << answer;
  }
}

TEST(OnlineSettingsCheck, AllowsPlainHttpOnLoopbackOnly) {
  // A valid key here has 29 lower-case letters. Below, an empty key, one of 30 letters and one in
  // capitals are refused.
  const std::string key(29, 'k');
  for (const char* url :
       {"", "https://example.com", "http://127.0.0.1:80", "http://localhost:8080", "http://[::1]:1"}) {
    EXPECT_EQ(CheckOnlineSettings({url, key, url}), std::nullopt) << url;
  }
  for (const char* url :
       {"http://example.com", "http://127.0.0.1.example.com", "http://localhost@example.com", "http://10.0.0.1",
        "example.com", "ftp://localhost", "https://example.com/", "https://a.b?c"}) {
    EXPECT_THAT(CheckOnlineSettings({url, key}), testing::Optional(testing::StartsWith("BaseUrl"))) << url;
  }
  for (const std::string& bad : {std::string(), key + "k", std::string(29, 'K')}) {
    EXPECT_THAT(CheckOnlineSettings({"", bad}), testing::Optional(testing::StartsWith("AppKey"))) << bad;
  }
}

}  // namespace
}  // namespace Marbeck

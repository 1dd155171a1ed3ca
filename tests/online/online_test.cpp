/*
 * Carries the online tests: it points the clients at the line in front of the back end and plays
 * frames until their work is done. Connect has to follow each restart after which the network is
 * used, since it sets up the services of the fresh runtime. LogIn and Sync build on Await, which
 * runs a coroutine on the auth client.
 */
#include "tests/online/online_test.h"

#include "online/cloud/online_profile_account.h"
#include "online/online_settings.h"
#include "platform/net/http.h"
#include "platform/net/url.h"
#include "tools/support/recording_browser.h"

namespace Marbeck {

OnlineTest::OnlineTest(Backend::Options backendOptions) : backend(backendOptions) {
  Connect();
}

OnlineTest::~OnlineTest() {
  // Mended first so that requests made during the quit get through; the log is checked last so
  // that lines written by the quit count too.
  line.Mend();
  runtime->Quit();
  ExpectNoSecretLogged();
}

void OnlineTest::Connect() {
  Service<OnlineSettings>() = {.BaseUrl = line.Address(), .AppKey = kAppKey};
  Provide<ProfileAccount, OnlineProfileAccount>();
  Provide<Browser, RecordingBrowser>(openedUrls);
}

void OnlineTest::SwitchToDevice(const std::string& name) {
  options.dataDirectory = folder.Path() / name;
  Restart();
  Connect();
}

void OnlineTest::Crash() {
  CrashAndRestart();
  Connect();
}

void OnlineTest::PlayFrame() {
  Service<Http>().WaitForTransfers(std::chrono::milliseconds(line.IsHolding() ? 0 : 33));
  RunFrames();
}

void OnlineTest::Play(double seconds) {
  for (double played = 0; played < seconds; played += kFrameSeconds) PlayFrame();
}

void OnlineTest::PlayUntil(const std::function<bool()>& condition, double maxSeconds) {
  for (double played = 0; played < maxSeconds && !condition(); played += kFrameSeconds) PlayFrame();
  EXPECT_TRUE(condition()) << "still waiting after " << maxSeconds << " s";
}

void OnlineTest::Await(Routine routine) {
  const RoutineId id = Auth().StartRoutine(std::move(routine));
  PlayUntil([id] { return !IsRunning(id); });
  // After a timeout the routine must not go on, as it may write into a local of the awaiting
  // caller.
  Auth().StopRoutine(id);
}

VelmoraAuthClient& OnlineTest::Auth() {
  return Scene::GetOrCreatePersistent<VelmoraAuthClient>("Auth");
}

void OnlineTest::LogIn(const std::string& account) {
  Await(Auth().Register(account, kPassword));
  const VelmoraAuthLoginResult login = Await(Auth().Login(account, kPassword)).Login;
  ASSERT_NE(login.Token, "");
  secrets_.push_back(login.Token);
  // Uses the back end's own address, so CloudCoins can read while the line is broken.
  cloudCopyUrl_ = fmt::format("{}/api/v1/client/user-data?app_key={}&account={}&token={}", backend.Address(), kAppKey,
                              EscapeUrl(account), login.Token);
  VelmoraAuthSession::SaveLogin(login.Account, login.Token, login.UserId);
  Profile().SwitchToCurrentAuthAccount();
}

void OnlineTest::Sync() {
  Await(VelmoraUserDataClient::GetOrCreate().SyncServerFirst());
}

int OnlineTest::CloudCoins() {
  const HttpResponse response = Service<Http>().SendBlocking({.url = cloudCopyUrl_});
  return Json::Parse(response.body).value_or(Json())["data"]["Item"]["Coin"].AsInt(-1);
}

void OnlineTest::ExpectNoSecretLogged() const {
  // The password is looked for by its word "horse", which escaping the quotes around it would not
  // change.
  for (const std::string& secret : secrets_)
    EXPECT_THAT(logLines, testing::Each(testing::Not(testing::HasSubstr(secret))));
}

}  // namespace Marbeck

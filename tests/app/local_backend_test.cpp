/*
 * Runs the local backend as a real process and checks that it keeps its data through a kill, ends
 * with its starter and reports a failed start. Requests go over HTTP, with the app key and account
 * added by Post.
 */
#include "app/local_backend.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/core/json.h"
#include "platform/net/http.h"
#include "tests/support/runtime_test.h"

namespace Marbeck {
namespace {

constexpr const char* kAppKey = "a_key_for_the_launcher_tests_";

class LocalBackendProcess : public RuntimeTest {
 protected:
  // The quote, spaces and `$(` would break the start if the path went through a shell unquoted.
  std::unique_ptr<LocalBackend> Start() { return LocalBackend::Start(folder.Path() / "it's a $(folder)", kAppKey); }

  static Json Post(const LocalBackend& backend, const std::string& path, Json body) {
    body.Set("app_key", kAppKey);
    body.Set("account", "ann@example.com");
    const HttpRequest request{.method = "POST", .url = backend.Address() + "/api/v1/" + path, .body = body.Dump()};
    return Json::Parse(Service<Http>().SendBlocking(request).body).value_or(Json());
  }

  static bool Answers(const std::string& address) {
    return Service<Http>().SendBlocking({.url = address + "/terms"}).code == 200;
  }
};

TEST_F(LocalBackendProcess, SurvivesAKillWithItsSessionsAndWalletIntact) {
  auto backend = Start();
  ASSERT_TRUE(backend);
  const Json password = Json::MakeObject({{"password", "secret"}});
  Post(*backend, "auth/register", password);
  const Json token = Post(*backend, "auth/login", password)["token"];
  const auto add = [&](const char* bizNo) {
    const Json change = Json::MakeObject({{"token", token}, {"action", "add"}, {"amount", "40"}, {"biz_no", bizNo}});
    return Post(*backend, "client/wallet/change", change)["wallet"]["balance"].AsInt();
  };
  ASSERT_EQ(add("A"), 40);

  kill(backend->ProcessId(), SIGKILL);
  // The token from before the kill is used again below, so the session must already have been
  // stored by then.
  backend = Start();
  ASSERT_TRUE(backend);
  EXPECT_EQ(add("B"), 80);
  // A was already used as a number, so the balance stays at 80 instead of rising to 120.
  EXPECT_EQ(add("A"), 80);

  const std::string address = backend->Address();
  EXPECT_TRUE(Answers(address));
  backend.reset();
  EXPECT_FALSE(Answers(address));
}

TEST_F(LocalBackendProcess, EndsWhenItsStarterDiesWithoutStoppingIt) {
  std::unique_ptr<LocalBackend> backend;
  std::thread([&] { backend = Start(); }).join();
  ASSERT_TRUE(backend);
  siginfo_t end{};
  // Blocks until the process ends. WNOWAIT leaves it to be reaped, so that the LocalBackend can
  // still wait for it.
  ASSERT_EQ(waitid(P_PID, static_cast<id_t>(backend->ProcessId()), &end, WEXITED | WNOWAIT), 0);
  EXPECT_EQ(end.si_code, CLD_KILLED);
}

TEST_F(LocalBackendProcess, ReportsThatItCouldNotStart) {
  // /dev/null is not a directory, so no folder can be made in it.
  EXPECT_FALSE(LocalBackend::Start("/dev/null/folder", kAppKey));
}

}  // namespace
}  // namespace Marbeck

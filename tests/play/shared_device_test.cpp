/*
 * Lets three accounts with confusable addresses take turns on one device while the line to the
 * back end fails or the game is killed. Each turn logs in, checks the coins against that account's
 * last amount, sets a new one and logs out. CloudCoins looks at the back end directly, so the
 * cloud copies can be checked even while the game's own line is broken.
 */
#include <fmt/format.h>

#include <map>
#include <set>

#include "platform/net/http.h"
#include "platform/net/url.h"
#include "tests/play/line_to_the_back_end.h"
#include "tests/play/play_test.h"
#include "tools/driver/samples.h"

namespace Marbeck {
namespace {

constexpr const char* kAppKey = "a_key_for_one_shared_device29";
constexpr const char* kReadRoute = "GET /api/v1/client/user-data";
constexpr const char* kWriteRoute = "PUT /api/v1/client/user-data";

/// Accounts whose addresses make one save file name take turns on one device, on a back end that tells addresses apart
/// by case.
class SharedDevice : public LineToTheBackEnd, public PlayTest {
 protected:
  // Break handles the three faults of the line. Killed is carried out by the test itself, and None
  // leaves the turn undisturbed.
  enum class Trouble { None, WritesRefused, AnswersLost, ReadsRefused, Killed };

  // Bases are built in the order of the class's list, so the line to the back end exists before
  // the game starts and outlives it.
  SharedDevice()
      : LineToTheBackEnd({.databaseFile = ":memory:", .appKey = kAppKey, .foldAccountCase = false}),
        PlayTest(GameOptions()) {}

  /// From the login box to the lobby; a new account registers first and skips the tutorial.
  void Visit(const std::string& account) {
    // insert reports false for an account that is already in the set, which then just logs in.
    if (!registered_.insert(account).second) return LogIn(account);
    Register(account);
    const Referable once;
    // Connected before LogIn, or the profile's replacement could pass unseen. The listener removes
    // itself first, so it skips the tutorial once.
    Player().ProfileReplacedEvent.Connect(&once, [&] {
      Player().ProfileReplacedEvent.Disconnect(&once);
      SkipTutorial();
    });
    LogIn(account);
  }

  /// The coins of the account's cloud copy, read past the line; -1 without a copy.
  int CloudCoins(const std::string& account) const {
    // Logs in on its own at the back end's address, so faults set on the line don't touch it. An
    // answer that can't be parsed becomes an empty Json and ends as -1, just like a missing copy.
    auto& http = Service<Http>();
    const HttpResponse login = http.SendBlocking(
        {.method = "POST",
         .url = backend.Address() + "/api/v1/auth/login",
         .headers = {{"Content-Type", "application/json"}},
         .body = fmt::format(R"({{"app_key":"{}","account":"{}","password":"{}"}})", kAppKey, account, kPassword)});
    const std::string token = Json::Parse(login.body).value_or(Json())["token"].AsString();
    const HttpResponse copy =
        http.SendBlocking({.url = fmt::format("{}/api/v1/client/user-data?app_key={}&account={}&token={}",
                                              backend.Address(), kAppKey, EscapeUrl(account), EscapeUrl(token))});
    return Json::Parse(copy.body).value_or(Json())["data"]["Item"]["Coin"].AsInt(-1);
  }

  // A fault stays in force until the line is mended.
  void Break(Trouble trouble) {
    if (trouble == Trouble::WritesRefused) line.Break(kWriteRoute, {FaultyLine::Kind::Answer, 500});
    if (trouble == Trouble::AnswersLost) line.Break(kWriteRoute, {FaultyLine::Kind::LoseAnswer});
    if (trouble == Trouble::ReadsRefused) line.Break(kReadRoute, {FaultyLine::Kind::Answer, 500});
  }

 private:
  std::set<std::string> registered_;
};

// Their addresses have 85 characters; two of them differ only in case.
TEST_F(SharedDevice, EachAccountKeepsItsOwnProgressThroughFaultsAndKills) {
  const std::string dotted = std::string(77, 'r') + ".b@x.com";
  const std::string plussed = std::string(77, 'r') + "+b@x.com";
  const std::string capitalised = "R" + std::string(76, 'r') + ".b@x.com";
  ASSERT_EQ(dotted.size(), 85);
  // Holds a reference, so the address strings must outlive the turns.
  struct Turn {
    const std::string& account;
    int coins;
    Trouble trouble;
  };
  // No account has two turns in a row, so each finds a device that others have used since. The
  // thousands tell the account and the last digit its turn: 2003 is the third amount of the
  // plussed address.
  const Turn turns[] = {
      {dotted, 1001, Trouble::None},
      {capitalised, 3001, Trouble::None},
      {plussed, 2001, Trouble::WritesRefused},
      {dotted, 1002, Trouble::Killed},
      {capitalised, 3002, Trouble::AnswersLost},
      {plussed, 2002, Trouble::None},
      {dotted, 1003, Trouble::ReadsRefused},
      {capitalised, 3003, Trouble::Killed},
      {plussed, 2003, Trouble::WritesRefused},
      {dotted, 1004, Trouble::None},
  };
  std::map<std::string, int> last;
  // Holds every amount an account has had, and -1 for no copy yet. The cloud may lag behind after
  // a fault, so an older amount of its own is accepted but another account's is not.
  std::map<std::string, std::set<int>> own{{dotted, {-1}}, {plussed, {-1}}, {capitalised, {-1}}};
  const auto expectNoOneHoldsAnothersProgress = [&](std::string_view when) {
    for (const auto& [account, coins] : own) {
      EXPECT_TRUE(coins.contains(CloudCoins(account))) << account << " " << when;
    }
  };

  for (const auto& [account, coins, trouble] : turns) {
    const std::string step = fmt::format("in the turn that gives {} coins", coins);
    Until(AccountLogin);
    Break(trouble);
    Visit(account);
    ReturnToLobby();
    // The first visit has nothing to compare with, so its starting coins are recorded. Later
    // visits must match the last amount even if it was never accepted by the cloud: plussed sets
    // 2001 while writes are refused and must find 2001 on its next turn.
    if (!last.contains(account)) own[account].insert(last[account] = Count(ItemType::Coin));
    EXPECT_EQ(Count(ItemType::Coin), last[account]) << account << " " << step;
    expectNoOneHoldsAnothersProgress(step);

    Player().SetItemNum(ItemType::Coin, coins);
    own[account].insert(last[account] = coins);
    if (trouble == Trouble::Killed) {
      Kill();
      ReturnToLobby();
      EXPECT_EQ(Count(ItemType::Coin), coins) << account << " after the kill";
    }
    LogOut();
    // Mended after the logout, so that the fault also covers whatever is sent while logging out.
    line.Mend();
    // Only an undisturbed turn promises that the new amount arrives, and it may take a moment,
    // hence the wait.
    if (trouble == Trouble::None) {
      EXPECT_TRUE(driver->WaitUntil([&] { return CloudCoins(account) == coins; }, kPatienceSeconds))
          << account << " " << step;
    }
    expectNoOneHoldsAnothersProgress(step);
  }

  // One more visit without faults must bring each last amount to the cloud, including 2003, whose
  // writes were refused.
  for (const auto& [account, coins] : last) {
    Until(AccountLogin);
    Visit(account);
    ReturnToLobby();
    EXPECT_EQ(Count(ItemType::Coin), coins) << account;
    LogOut();
    EXPECT_TRUE(driver->WaitUntil([&] { return CloudCoins(account) == coins; }, kPatienceSeconds)) << account;
  }
  expectNoOneHoldsAnothersProgress("at the end");
}

}  // namespace
}  // namespace Marbeck

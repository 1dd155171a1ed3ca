#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/server.h"
#include "data/profile/player_data.h"
#include "online/account/velmora_auth_client.h"
#include "online/account/velmora_auth_session.h"
#include "platform/core/json.h"
#include "tests/support/faulty_line.h"
#include "tests/support/runtime_test.h"

namespace Marbeck {

inline constexpr const char* kLoginRoute = "POST /api/v1/auth/login";
inline constexpr const char* kRegisterRoute = "POST /api/v1/auth/register";
inline constexpr const char* kBalanceRoute = "GET /api/v1/client/wallet/balance";
inline constexpr const char* kChangeRoute = "POST /api/v1/client/wallet/change";
inline constexpr const char* kCatalogRoute = "GET /api/v1/client/catalog";
inline constexpr const char* kPaymentRoute = "POST /api/v1/payments/client-create";
inline constexpr const char* kReadRoute = "GET /api/v1/client/user-data";
inline constexpr const char* kWriteRoute = "PUT /api/v1/client/user-data";

/// The ways for a wallet change's answer to go missing, the server having applied the change or not.
inline const FaultyLine::Case kLostWalletAnswers[] = {
    {"Refused", std::nullopt},
    {"Status503", {{FaultyLine::Kind::Answer, 503, R"({"error":"busy"})"}}},
    {"Hang", {{FaultyLine::Kind::Hang}}},
    {"AppliedButTheAnswerLost", {{FaultyLine::Kind::LoseAnswer}}},
    {"CutOff", {{FaultyLine::Kind::CutOff, 200, R"({"wallet":{"balance":30}})"}}},
    {"Unreadable", {{FaultyLine::Kind::Answer, 200, "<html>"}}},
};

/// The online clients on a real back end, behind a line that a test can break. It fails if a secret was logged.
class OnlineTest : public RuntimeTest {
 protected:
  static constexpr const char* kAppKey = "a_key_for_the_online_tests_29";
  static constexpr const char* kAnn = "ann+1@example.com";
  static constexpr const char* kBob = "bob@example.com";
  static constexpr const char* kPassword = "correct \"horse\" é";

  explicit OnlineTest(Backend::Options backendOptions = {.databaseFile = ":memory:", .appKey = kAppKey});
  ~OnlineTest() override;

  /// Does for a fresh runtime what the app does at start.
  void Connect();
  /// Quits, and starts again on that device's own data folder.
  void SwitchToDevice(const std::string& name);
  void Crash();

  /// Frames that wait for the network as the driver's do, except while the line holds a request.
  void Play(double seconds);
  void PlayUntil(const std::function<bool()>& condition, double maxSeconds = 40);

  void Await(Routine routine);
  template <class T>
  T Await(Task<T> task) {
    std::optional<T> result;
    Await(Keep(std::move(task), &result));
    return result.value_or(T{});
  }

  static VelmoraAuthClient& Auth();
  static PlayerData& Profile() { return PlayerData::Instance(); }
  static int Coins() { return Profile().GetItemNum(ItemType::Coin); }
  static int Jewels() { return Profile().GetItemNum(ItemType::Jewel); }
  static void SetCoins(int coins) { Profile().SetItemNum(ItemType::Coin, coins); }

  /// Registers if need be, logs in and switches the profile, without synchronising.
  void LogIn(const std::string& account = kAnn);
  void Sync();
  /// The coins in the back end's copy for the last login; -1 without a copy.
  int CloudCoins();

  Backend::Server backend;
  FaultyLine line{backend.Address()};
  std::vector<std::string> openedUrls;

 private:
  template <class T>
  static Routine Keep(Task<T> task, std::optional<T>* result) {
    *result = co_await task;
  }

  void PlayFrame();
  void ExpectNoSecretLogged() const;

  std::vector<std::string> secrets_{kAppKey, "horse"};
  std::string cloudCopyUrl_;
};

}  // namespace Marbeck

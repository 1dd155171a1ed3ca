/*
 * Drives a running back end over HTTP and checks the JSON it answers. The fixture gives each test
 * a folder, a database and a server of its own, and its helpers build on one another: Credentials
 * feeds SignUp, whose session of key, account and token feeds Change, Order and Balance, which all
 * go through Call. Payments take a second path: the link in an order is cut down to a path, which
 * the test then opens or posts to directly.
 */
#include "backend/server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Marbeck::Backend {
namespace {

using nlohmann::json;

constexpr const char* kAppKey = "a_key_for_the_back_end_tests_";
constexpr const char* kPassword = "correct horse";
constexpr const char* kLogin = "/api/v1/auth/login";
constexpr const char* kRegister = "/api/v1/auth/register";
constexpr const char* kBalance = "/api/v1/client/wallet/balance";
constexpr const char* kChange = "/api/v1/client/wallet/change";
constexpr const char* kCatalog = "/api/v1/client/catalog";
constexpr const char* kCreatePayment = "/api/v1/payments/client-create";
constexpr const char* kUserData = "/api/v1/client/user-data";

// Keys in more replace the same keys in base, so a test can spoil one field of a valid request: a
// session with {"token", ""} keeps its key and account.
json With(json base, const json& more) {
  base.update(more);
  return base;
}

class BackendServer : public testing::Test {
 protected:
  // The destructor body runs before the members are destroyed, so the folder goes while the server
  // still exists. POSIX allows files to be removed while they are open.
  ~BackendServer() override { std::filesystem::remove_all(folder); }

  // mkdtemp fills in the six X in place, so it needs the writable buffer of a local string, and
  // the name it returns is copied out before that string dies.
  static std::string MakeFolder() {
    std::string pattern = testing::TempDir() + "zephyrun-backend-XXXXXX";
    return mkdtemp(pattern.data());
  }

  // A new client for each call keeps connections apart, which lets the threads of the wallet test
  // call at the same time.
  httplib::Client Client() { return httplib::Client(server.Address()); }

  // GET sends the arguments as a query and needs each value to be a string, since the conversion
  // to Params throws on others. PUT and POST send them as a JSON body, where a test may also pass
  // a number or an object.
  json Call(const std::string& method, const char* path, const json& arguments) {
    httplib::Params query;
    if (method == "GET") query = arguments.get<httplib::Params>();
    const auto result = method == "GET"   ? Client().Get(path, query, {})
                        : method == "PUT" ? Client().Put(path, arguments.dump(), "application/json")
                                          : Client().Post(path, arguments.dump(), "application/json");
    if (!result) return {{"error", "no answer"}};
    json answer = json::parse(result->body);
    // Holds for each call made through here: an error field comes with a status other than 200,
    // and a 200 comes without one.
    EXPECT_EQ(answer.contains("error"), result->status != 200) << result->body;
    return answer;
  }

  static json Credentials(const std::string& account, const std::string& password = kPassword) {
    return {{"app_key", kAppKey}, {"account", account}, {"password", password}};
  }

  // Registers and then logs in, because the token is taken from the login's answer. The result
  // holds all that a request with a session needs.
  json SignUp(const std::string& account) {
    Call("POST", kRegister, Credentials(account));
    return {{"app_key", kAppKey}, {"account", account}, {"token", Call("POST", kLogin, Credentials(account))["token"]}};
  }

  // The amount travels as text, so that tests can send "1.5" or an empty one. bizNo names the
  // operation: repeating it for the same account must not count twice.
  json Change(const json& session, const char* action, const std::string& amount, const std::string& bizNo) {
    return Call("POST", kChange, With(session, {{"action", action}, {"amount", amount}, {"biz_no", bizNo}}));
  }

  // An error answer has no wallet, and turning the resulting null into an int throws, so a refused
  // request can't pass for a balance of 0.
  int Balance(const json& session) { return Call("GET", kBalance, session)["wallet"]["balance"]; }

  json Order(const json& session, const json& what) {
    return Call("POST", kCreatePayment, With(With(session, {{"group_id", "coin_pack"}}), what));
  }

  // The link starts with the server's address, and dropping that many characters leaves the path
  // that Client() expects.
  std::string PathOf(const json& order) {
    return order["payment"]["pay_url"].get<std::string>().substr(server.Address().size());
  }

  // Must stay above server: members are initialized in the order of declaration, and the server's
  // database path is built from this one.
  std::string folder = MakeFolder();
  Server server{{.databaseFile = folder + "/db", .appKey = kAppKey}};
};

TEST_F(BackendServer, AccountsAnswerWithTheCodesThatTheGameKnows) {
  EXPECT_EQ(Call("POST", kRegister, Credentials("Ann+1@Example.com"))["user"]["account"], "ann+1@example.com");
  // An expected error of nullptr means success, because reading a missing key of a json value
  // yields null. Accounts compare without regard to case, so the login in capitals works and the
  // second registration finds the name taken, even with another password.
  const struct {
    const char* path;
    json body;
    json error;
  } cases[] = {
      {kLogin, Credentials("ANN+1@example.com"), nullptr},
      {kLogin, Credentials("ann+1@example.com", "wrong"), "invalid_user_credentials"},
      {kLogin, Credentials("'or'1'='1'--@x"), "invalid_user_credentials"},
      {kRegister, Credentials("ann+1@EXAMPLE.com", "other"), "user_already_exists"},
      {kRegister, Credentials("no-at-sign"), "invalid_auth_request"},
      {kRegister, Credentials("bob@example.com", ""), "invalid_auth_request"},
      {kRegister, With(Credentials(""), {{"account", 7}}), "invalid_auth_request"},
  };
  for (const auto& c : cases) EXPECT_EQ(Call("POST", c.path, c.body)["error"], c.error) << c.body;
}

TEST_F(BackendServer, EveryEndpointChecksTheKeyAndRefusesAnotherAccountsToken) {
  const json ann = SignUp("ann@example.com");
  const json bob = SignUp("bob@example.com");
  // The flag tells whether the endpoint needs a session. An endpoint added here gets the same
  // checks.
  const std::tuple<const char*, const char*, bool> endpoints[] = {
      {"POST", kLogin, false}, {"POST", kRegister, false},     {"GET", kCatalog, false}, {"GET", kBalance, true},
      {"POST", kChange, true}, {"POST", kCreatePayment, true}, {"GET", kUserData, true}, {"PUT", kUserData, true}};
  for (const auto& [method, path, needsSession] : endpoints) {
    // The session holds no password, action or data, yet the key's error is expected, so the key
    // has to be checked before the other arguments.
    EXPECT_EQ(Call(method, path, With(ann, {{"app_key", "other"}}))["error"], "invalid_app_key") << path;
    if (!needsSession) continue;
    // Bob's token is valid, but not for Ann's account. The answer must be the same as for an empty
    // token.
    EXPECT_EQ(Call(method, path, With(ann, {{"token", bob["token"]}}))["error"], "invalid_token") << path;
    EXPECT_EQ(Call(method, path, With(ann, {{"token", ""}}))["error"], "invalid_token") << path;
  }
}

TEST_F(BackendServer, StoresNeitherPasswordNorToken) {
  const std::string token = SignUp("ann@example.com")["token"];
  std::string stored;
  // Reads whatever files the database has left in the folder, not just the main one.
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    std::ifstream stream(file.path());
    stored.append(std::istreambuf_iterator<char>(stream), {});
  }
  // Finding the hash proves that the search reached the stored credentials. Without it, the two
  // checks below would also pass on an empty string.
  EXPECT_NE(stored.find("$argon2id$"), std::string::npos);
  EXPECT_EQ(stored.find(kPassword), std::string::npos);
  EXPECT_EQ(stored.find(token), std::string::npos);
}

TEST_F(BackendServer, WalletStaysInRangeAndCountsEachBusinessNumberOnce) {
  const json ann = SignUp("ann@example.com");
  EXPECT_EQ(Change(ann, "add", "100", "A")["wallet"]["balance"], 100);
  // The repeated number "A" gets the same balance back and adds nothing.
  EXPECT_EQ(Change(ann, "add", "100", "A")["wallet"]["balance"], 100);
  EXPECT_EQ(Change(ann, "deduct", "101", "B")["error"], "insufficient_balance");
  EXPECT_EQ(Change(ann, "deduct", "30", "B")["wallet"]["balance"], 70) << "a refused number is not used up";
  // The balance is 70, so adding 2147483647 would go past the largest int. The refusal leaves it
  // at 70, which the threads below start from.
  EXPECT_EQ(Change(ann, "add", "2147483647", "C")["error"], "wallet_full");
  for (const char* amount : {"0", "-5", "1.5", "", "99999999999"}) {
    EXPECT_EQ(Change(ann, "deduct", amount, "D")["error"], "invalid_wallet_request") << amount;
  }
  // Business numbers are counted for each account by itself: "A" is used up for Ann but still new
  // for Bob.
  EXPECT_EQ(Change(SignUp("bob@example.com"), "add", "5", "A")["wallet"]["balance"], 5);

  std::atomic<int> spent = 0;
  std::vector<std::jthread> spenders;
  for (int i = 0; i < 12; ++i) {
    // Twelve threads each try to take 20 from 70 under numbers of their own. Three succeed, 70 -
    // 60 leaves 10, and a fourth would go below zero, so check and deduction must be one step on
    // the server.
    spenders.emplace_back([&, i] { spent += Change(ann, "deduct", "20", std::to_string(i)).contains("wallet"); });
  }
  // Destroying a jthread joins it, so spent is final before it is compared.
  spenders.clear();
  EXPECT_EQ(spent, 3);
  EXPECT_EQ(Balance(ann), 10);
}

TEST_F(BackendServer, CheckoutCreditsOnceAndOnlyWhenPayIsPressed) {
  // The tag in the account name must not reach the page as markup, which the search for "<b>ann"
  // checks. Opening the page credits nothing.
  const json ann = SignUp("<b>ann@example.com");
  const std::string checkout = PathOf(Order(ann, {{"product_id", "coins_600"}}));
  const std::string page = Client().Get(checkout)->body;
  EXPECT_NE(page.find("takes no money"), std::string::npos);
  EXPECT_NE(page.find("5.99 USD"), std::string::npos);
  EXPECT_EQ(page.find("<b>ann"), std::string::npos);
  EXPECT_EQ(Balance(ann), 0);

  for (int press = 0; press < 2; ++press) {
    // The client doesn't follow redirects by default, so the Location header can be read here. The
    // second press gets the same redirect, and the balance stays at 600.
    const std::string next = Client().Post(checkout)->get_header_value("Location");
    EXPECT_EQ(next, "/sites/drennix-games/payment-return");
    EXPECT_EQ(Client().Get(next)->status, 200);
    EXPECT_EQ(Balance(ann), 600);
  }
  EXPECT_EQ(Client().Post("/checkout/0123")->status, 404);
}

TEST_F(BackendServer, SellsOnlyWhatTheCatalogOffers) {
  const json ann = SignUp("ann@example.com");
  const json products = Call("GET", kCatalog, ann)["product_groups"][0]["products"];
  EXPECT_EQ(products.size(), 5u);
  // These orders are never paid, so they add nothing to the balance that is checked at the end.
  for (const json& product : products) {
    EXPECT_EQ(Order(ann, {{"product_id", product["code"]}})["payment"]["amount"], product["amount"]);
  }
  EXPECT_EQ(Order(ann, {{"product_id", "coins_601"}})["error"], "unknown_product");
  // Refused are amounts just outside the range, a sign, an exponent, a third decimal, nothing at
  // all and a number too long for an integer.
  for (const char* amount : {"0.99", "500.01", "-5", "1e2", "1.234", "", "99999999999999999999"}) {
    EXPECT_EQ(Order(ann, {{"recharge_mode", "custom"}, {"amount", amount}})["error"], "invalid_amount") << amount;
  }
  // A custom amount of 12.5 gives 1250 coins, 100 for each whole unit.
  Client().Post(PathOf(Order(ann, {{"recharge_mode", "custom"}, {"amount", "12.5"}})));
  EXPECT_EQ(Balance(ann), 1250);
}

TEST_F(BackendServer, KeepsTheProfileThroughBadUploads) {
  const json ann = SignUp("ann@example.com");
  EXPECT_EQ(Call("GET", kUserData, ann).dump(), R"({"data":{}})");
  // The quote, the brace and the non-ASCII letter inside the name have to survive storing
  // unchanged.
  const json profile{{"Level", 7}, {"Name", "Zoë \"}"}, {"Volume", 0.5}};
  Call("PUT", kUserData, With(ann, {{"data", profile}}));

  // Drops the closing brace of the session and opens a data field, so each body below has a valid
  // key and token and fails by its data alone.
  const std::string start = ann.dump().substr(0, ann.dump().size() - 1) + R"(,"data":)";
  const std::string huge = start + R"({"a":")" + std::string(300000, 'x') + R"("}})";
  const std::string deep = start + R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + "}}";
  for (const std::string& body : {start + "[1]}", start + "{", huge, deep}) {
    httplib::Client client = Client();
    // Long runs of one character shrink to very little when compressed, so a limit on the bytes
    // received would not be enough; the unpacked size has to count too.
    for (const bool compressed : {false, true}) {
      client.set_compress(compressed);
      const auto result = client.Put(kUserData, body, "application/json");
      // The server may close the connection before the whole body is sent, which leaves no result.
      // That counts as a refusal, like a 4xx status.
      EXPECT_TRUE(!result || result->status / 100 == 4);
    }
  }
  EXPECT_EQ(Call("GET", kUserData, ann)["data"], profile);
}

TEST_F(BackendServer, RefusesAPortThatIsTaken) {
  // The fixture's server holds this port for the whole test, so the second server can't bind it
  // and its constructor must throw.
  const int port = std::stoi(server.Address().substr(server.Address().rfind(':') + 1));
  EXPECT_THROW(Server({.databaseFile = ":memory:", .appKey = kAppKey, .port = port}), std::runtime_error);
}

}  // namespace
}  // namespace Marbeck::Backend

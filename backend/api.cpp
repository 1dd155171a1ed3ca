/*
 * Turns a request's named values into a status and a JSON body. A public method hands a lambda to
 * a guard: WithAppKey checks the application key, while WithCredentials and WithSession run inside
 * it and add a check of the email address and password or of the token. The lambda runs only after
 * its guard has passed; it reads further values, calls the store or the catalog and builds the
 * reply. Refusals are made by Reply::Error, and exceptions pass through to the caller.
 */
#include "backend/api.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "backend/secrets.h"

namespace Marbeck::Backend {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kMaxAccountLength = 200;
constexpr std::size_t kMaxPasswordLength = 1024;
constexpr std::size_t kOrderNumberLength = 12;

Reply Ok(const Json& body) {
  return {.status = 200, .body = body.dump()};
}

// A missing value and one that is not a JSON string both give an empty text, so callers need to
// test only for emptiness. An amount must therefore arrive as the text "5", because the number 5
// counts as missing.
std::string Text(const Arguments& arguments, const char* name) {
  const auto value = arguments.find(name);
  return value != arguments.end() && value->is_string() ? value->get<std::string>() : "";
}

// Looks at the first @ and wants something on both sides: a@b passes, @b and a@ fail. The lambda
// takes unsigned char because UTF-8 bytes, negative in a signed char, would otherwise count as
// control characters.
bool IsEmailAddress(std::string_view account) {
  const std::size_t at = account.find('@');
  return at != std::string_view::npos && at > 0 && at + 1 < account.size() && account.size() <= kMaxAccountLength &&
         std::ranges::none_of(account, [](unsigned char c) { return c <= ' '; });
}

// Accepts the text only as a whole: "12" passes, while "", "12x", "+12", "0" and "2147483648"
// fail. The result is at least 1, so ChangeWallet can negate it without overflow.
std::optional<std::int32_t> ParsePositive(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

Json DescribeUser(UserId user, const std::string& account) {
  return {{"id", std::to_string(user)}, {"account", account}, {"status", "Active"}};
}

}  // namespace

Reply Reply::Error(int status, const char* code, const char* message) {
  return {.status = status, .body = Json{{"error", code}, {"message", message}}.dump()};
}

Api::Api(Store& store, std::string appKey, std::string checkoutUrl, bool foldAccountCase)
    : store_(store),
      appKey_(std::move(appKey)),
      checkoutUrl_(std::move(checkoutUrl)),
      foldAccountCase_(foldAccountCase) {}

std::string Api::Account(const Arguments& arguments) const {
  std::string account = Text(arguments, "account");
  if (!foldAccountCase_) return account;
  for (char& c : account) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return account;
}

template <typename Action>
Reply Api::WithAppKey(const Arguments& arguments, Action action) {
  if (!SecretsEqual(Text(arguments, "app_key"), appKey_)) {
    return Reply::Error(403, "invalid_app_key", "The application key is not known.");
  }
  return action();
}

// The inner lambda's return type is deduced, so the action must return Reply itself, as
// Reply::Error does. It receives the account already folded.
template <typename Action>
Reply Api::WithCredentials(const Arguments& arguments, Action action) {
  return WithAppKey(arguments, [&] {
    const std::string account = Account(arguments);
    const std::string password = Text(arguments, "password");
    if (!IsEmailAddress(account) || password.empty() || password.size() > kMaxPasswordLength) {
      return Reply::Error(400, "invalid_auth_request", "An email address and a password are required.");
    }
    return action(account, password);
  });
}

template <typename Action>
Reply Api::WithSession(const Arguments& arguments, Action action) {
  return WithAppKey(arguments, [&] {
    const auto user = store_.Authenticate(Account(arguments), Text(arguments, "token"));
    return user ? action(*user) : Reply::Error(401, "invalid_token", "Please log in again.");
  });
}

Reply Api::Register(const Arguments& arguments) {
  return WithCredentials(arguments, [&](const std::string& account, const std::string& password) {
    const auto user = store_.Register(account, password);
    if (!user) return Reply::Error(409, "user_already_exists", "This account exists already.");
    return Ok({{"user", DescribeUser(*user, account)}});
  });
}

Reply Api::Login(const Arguments& arguments) {
  return WithCredentials(arguments, [&](const std::string& account, const std::string& password) {
    const auto session = store_.Login(account, password);
    if (!session) return Reply::Error(401, "invalid_user_credentials", "The email address or the password is wrong.");
    return Ok({{"user", DescribeUser(session->user, account)}, {"token", session->token}});
  });
}

Reply Api::Catalog(const Arguments& arguments) {
  return WithAppKey(arguments, [] { return Reply{.status = 200, .body = CatalogJson()}; });
}

Reply Api::Balance(const Arguments& arguments) {
  return WithSession(arguments, [&](UserId user) { return Wallet(arguments, user); });
}

Reply Api::ChangeWallet(const Arguments& arguments) {
  return WithSession(arguments, [&](UserId user) {
    const std::string action = Text(arguments, "action");
    const std::string bizNo = Text(arguments, "biz_no");
    const auto amount = ParsePositive(Text(arguments, "amount"));
    const bool adds = action == "add";
    if ((!adds && action != "deduct") || !amount || bizNo.empty()) {
      return Reply::Error(400, "invalid_wallet_request", "An action, an amount and a business number are required.");
    }
    // A deduction reaches the store as a negative amount, so "deduct" with "30" passes -30. The
    // direction then decides which refusal the caller sees.
    if (store_.ChangeWallet(user, adds ? *amount : -*amount, bizNo, Text(arguments, "subject"))) {
      return Wallet(arguments, user);
    }
    return adds ? Reply::Error(409, "wallet_full", "The wallet cannot hold that much.")
                : Reply::Error(409, "insufficient_balance", "The wallet does not hold enough.");
  });
}

Reply Api::CreatePayment(const Arguments& arguments) {
  return WithSession(arguments, [&](UserId user) {
    const bool custom = Text(arguments, "recharge_mode") == "custom";
    const auto order = custom ? OrderCustomAmount(Text(arguments, "amount")) : OrderPack(Text(arguments, "product_id"));
    // A bad custom amount is answered before the group is looked at. After that, a wrong group_id
    // gives 404 in both modes.
    if (!order && custom) return Reply::Error(400, "invalid_amount", "The amount is outside the allowed range.");
    if (!order || Text(arguments, "group_id") != kCoinPackGroup) {
      return Reply::Error(404, "unknown_product", "The catalog has no such product.");
    }
    const std::string id = store_.CreatePayment(user, *order);
    // The amount is formatted from the order and not echoed: a custom "5" comes back as "5.00".
    // For a pack the price is the catalog's, whatever amount the request carries.
    return Ok({{"payment",
                {{"payment_id", id},
                 {"merchant_order_no", id.substr(0, kOrderNumberLength)},
                 {"amount", FormatCents(order->cents)},
                 {"currency", kCurrency},
                 {"subject", order->subject},
                 {"status", "Pending"},
                 {"pay_url", checkoutUrl_ + id}}}});
  });
}

Reply Api::ReadProfile(const Arguments& arguments) {
  return WithSession(arguments, [&](UserId user) {
    // The stored text is spliced in unparsed, so it must itself be valid JSON. WriteProfile keeps
    // to that by storing the dump of a parsed object.
    return Reply{.status = 200, .body = R"({"data":)" + store_.ReadProfile(user) + "}"};
  });
}

Reply Api::WriteProfile(const Arguments& arguments) {
  return WithSession(arguments, [&](UserId user) {
    const auto data = arguments.find("data");
    if (data == arguments.end() || !data->is_object()) {
      return Reply::Error(400, "invalid_user_data", "The data must be a JSON object.");
    }
    store_.WriteProfile(user, data->dump());
    return Ok({{"saved", true}});
  });
}

// Reads the balance from the store at the time of the call, so ChangeWallet must call it after the
// change to report the new balance.
Reply Api::Wallet(const Arguments& arguments, UserId user) {
  return Ok({{"wallet", {{"account", Account(arguments)}, {"balance", store_.Balance(user)}}}});
}

}  // namespace Marbeck::Backend

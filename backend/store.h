#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "backend/catalog.h"
#include "backend/database.h"

namespace Marbeck::Backend {

using UserId = std::int64_t;

/// A successful login.
struct Session {
  UserId user;
  std::string token;
};

/// An order on its way through the checkout page.
struct Payment {
  std::string account;
  Order order;
  bool paid;
};

/// Everything the back end remembers: accounts, sessions, wallets, payments and profile copies. Safe across threads.
class Store {
 public:
  explicit Store(const std::string& file);

  /// Empty when the account exists already.
  std::optional<UserId> Register(std::string_view account, std::string_view password);
  std::optional<Session> Login(std::string_view account, std::string_view password);
  std::optional<UserId> Authenticate(std::string_view account, std::string_view token);

  std::int64_t Balance(UserId user);
  /// False when the balance would leave its range. A business number that was used before changes nothing.
  bool ChangeWallet(UserId user, std::int64_t change, std::string_view bizNo, std::string_view subject);

  /// Returns the payment's id, which cannot be guessed.
  std::string CreatePayment(UserId user, const Order& order);
  std::optional<Payment> FindPayment(std::string_view id);
  /// Credits the wallet the first time only; false for an unknown payment or a full wallet.
  bool Pay(std::string_view id);

  /// The stored profile as JSON text; an empty object when there is none.
  std::string ReadProfile(UserId user);
  void WriteProfile(UserId user, std::string_view json);

 private:
  std::optional<Database::Row> RunLocked(const char* sql, Database::Parameters parameters);
  bool AddToBalance(UserId user, std::int64_t change);

  std::mutex mutex_;
  Database database_;
};

}  // namespace Marbeck::Backend

/*
 * Keeps accounts, sessions, wallets and payments in one SQLite database behind one mutex. Single
 * statements go through RunLocked, which takes the mutex itself. ChangeWallet and Pay need several
 * statements to succeed or fail together, so they hold the mutex throughout, open a transaction
 * and call the database directly. Both change a balance through AddToBalance, which refuses any
 * result outside 0 to kMaxBalance.
 */
#include "backend/store.h"

#include <limits>

#include "backend/secrets.h"

namespace Marbeck::Backend {
namespace {

// Clients read the balance as a 32-bit integer.
constexpr std::int64_t kMaxBalance = std::numeric_limits<std::int32_t>::max();

// Runs at every start, and IF NOT EXISTS leaves tables that are already there untouched, so a
// column changed here does not reach an existing database. The key of wallet_changes is the pair
// (user, biz_no), so two users may use the same number, but one user may use it only once.
constexpr const char* kSchema = R"sql(
  BEGIN IMMEDIATE;
  CREATE TABLE IF NOT EXISTS users (
    id INTEGER PRIMARY KEY,
    account TEXT NOT NULL UNIQUE,
    password_hash TEXT NOT NULL,
    balance INTEGER NOT NULL DEFAULT 0 CHECK (balance >= 0),
    profile TEXT NOT NULL DEFAULT '{}');
  CREATE TABLE IF NOT EXISTS sessions (
    token_hash TEXT PRIMARY KEY,
    user INTEGER NOT NULL REFERENCES users);
  CREATE TABLE IF NOT EXISTS wallet_changes (
    user INTEGER NOT NULL REFERENCES users,
    biz_no TEXT NOT NULL,
    change INTEGER NOT NULL,
    subject TEXT NOT NULL,
    PRIMARY KEY (user, biz_no));
  CREATE TABLE IF NOT EXISTS payments (
    id TEXT PRIMARY KEY,
    user INTEGER NOT NULL REFERENCES users,
    subject TEXT NOT NULL,
    cents INTEGER NOT NULL,
    diamonds INTEGER NOT NULL,
    paid INTEGER NOT NULL DEFAULT 0);
  COMMIT;
)sql";

}  // namespace

Store::Store(const std::string& file) : database_(file) {
  database_.RunScript(kSchema);
}

std::optional<UserId> Store::Register(std::string_view account, std::string_view password) {
  // The hash is made before RunLocked takes the mutex, so other threads don't wait for it.
  const std::string hash = HashPassword(password);
  // A taken account yields no row instead of an error. Inserting without looking first leaves no
  // gap in which another thread could register the same name.
  const auto row = RunLocked(
      "INSERT INTO users (account, password_hash) VALUES (?, ?) ON CONFLICT DO NOTHING RETURNING id", {account, hash});
  if (!row) return std::nullopt;
  return row->Integer(0);
}

std::optional<Session> Store::Login(std::string_view account, std::string_view password) {
  const auto row = RunLocked("SELECT id, password_hash FROM users WHERE account = ?", {account});
  // An unknown account and a wrong password give the same empty result.
  if (!row || !VerifyPassword(row->Text(1), password)) return std::nullopt;
  Session session{.user = row->Integer(0), .token = RandomToken()};
  RunLocked("INSERT INTO sessions (token_hash, user) VALUES (?, ?)", {HashToken(session.token), session.user});
  return session;
}

std::optional<UserId> Store::Authenticate(std::string_view account, std::string_view token) {
  // The token must belong to the named account: a valid token sent with another account's name
  // finds no row.
  const auto row = RunLocked("SELECT id FROM sessions JOIN users ON id = user WHERE token_hash = ? AND account = ?",
                             {HashToken(token), account});
  if (!row) return std::nullopt;
  return row->Integer(0);
}

std::int64_t Store::Balance(UserId user) {
  // An id without a user makes value() throw, so pass only ids that Register, Login or
  // Authenticate gave.
  return RunLocked("SELECT balance FROM users WHERE id = ?", {user}).value().Integer(0);
}

bool Store::ChangeWallet(UserId user, std::int64_t change, std::string_view bizNo, std::string_view subject) {
  const std::scoped_lock lock(mutex_);
  Database::Transaction transaction(database_);
  const auto isNew = database_.Run(
      "INSERT INTO wallet_changes (user, biz_no, change, subject) VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING RETURNING "
      "1",
      {user, bizNo, change, subject});
  // A number used before gives no row, skips the balance and still returns true. When a new change
  // is refused, as with -80 on a balance of 50, the return comes before Commit, so the number is
  // not used up.
  if (isNew && !AddToBalance(user, change)) return false;
  transaction.Commit();
  return true;
}

std::string Store::CreatePayment(UserId user, const Order& order) {
  std::string id = RandomToken();
  // The order's amounts are copied into the row, and Pay credits the diamonds stored here.
  RunLocked("INSERT INTO payments (id, user, subject, cents, diamonds) VALUES (?, ?, ?, ?, ?)",
            {id, user, order.subject, order.cents, order.diamonds});
  return id;
}

std::optional<Payment> Store::FindPayment(std::string_view id) {
  const auto row = RunLocked(
      "SELECT account, subject, cents, diamonds, paid FROM payments JOIN users ON users.id = user WHERE payments.id = "
      "?",
      {id});
  if (!row) return std::nullopt;
  return Payment{.account = row->Text(0),
                 .order = {.subject = row->Text(1), .cents = row->Integer(2), .diamonds = row->Integer(3)},
                 .paid = row->Integer(4) != 0};
}

bool Store::Pay(std::string_view id) {
  const std::scoped_lock lock(mutex_);
  Database::Transaction transaction(database_);
  const auto row = database_.Run("SELECT paid, user, diamonds FROM payments WHERE id = ?", {id});
  if (!row) return false;
  // The mutex is held from this check to the commit, so two threads can't both find the payment
  // unpaid and credit it twice.
  if (row->Integer(0) != 0) return true;
  if (!AddToBalance(row->Integer(1), row->Integer(2))) return false;
  database_.Run("UPDATE payments SET paid = 1 WHERE id = ?", {id});
  transaction.Commit();
  return true;
}

std::string Store::ReadProfile(UserId user) {
  return RunLocked("SELECT profile FROM users WHERE id = ?", {user}).value().Text(0);
}

void Store::WriteProfile(UserId user, std::string_view json) {
  RunLocked("UPDATE users SET profile = ? WHERE id = ?", {json, user});
}

std::optional<Database::Row> Store::RunLocked(const char* sql, Database::Parameters parameters) {
  // The mutex is not recursive: a method that already holds it must call database_.Run instead.
  const std::scoped_lock lock(mutex_);
  return database_.Run(sql, parameters);
}

bool Store::AddToBalance(UserId user, std::int64_t change) {
  // The caller must hold the mutex. Range check and update are one statement: a balance of
  // 2147483000 plus 1000 exceeds 2147483647, so no row is updated and the result is false. An
  // unknown user gives false too.
  return database_
      .Run("UPDATE users SET balance = balance + ?1 WHERE id = ?2 AND balance + ?1 BETWEEN 0 AND ?3 RETURNING 1",
           {change, user, kMaxBalance})
      .has_value();
}

}  // namespace Marbeck::Backend

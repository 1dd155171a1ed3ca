/*
 * Wraps one SQLite connection and turns its status codes into exceptions through Check. Run
 * prepares, binds, steps and finalizes a single statement, while RunScript executes fixed text
 * that may hold several. A Transaction opens on construction and must be ended by Commit, or its
 * destructor undoes the work.
 */
#include "backend/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Marbeck::Backend {
namespace {

constexpr int kBusyTimeoutMs = 5000;

int Bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
  if (const auto* integer = std::get_if<std::int64_t>(&parameter))
    return sqlite3_bind_int64(statement, index, *integer);
  const auto text = std::get<std::string_view>(parameter);
  // An empty view may have a null pointer, which SQLite would store as NULL and not as empty text.
  // SQLITE_STATIC makes no copy, so the text must outlive the statement; Run finalizes it before
  // returning.
  return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    // The text is fetched before its byte count because the fetch may convert the value. NULL
    // becomes an empty string.
    const unsigned char* text = sqlite3_column_text(statement, column);
    row.columns.emplace_back(text, text + sqlite3_column_bytes(statement, column));
  }
  return row;
}

}  // namespace

Database::Transaction::Transaction(Database& database) : database_(database) {
  // Takes the write lock at once, so that a rival writer is waited for here and not halfway
  // through the work.
  database_.RunScript("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
  sqlite3* connection = database_.connection_.get();
  // Autocommit is on again after a commit, or when SQLite has itself rolled back after an error.
  // The result is ignored because a destructor must not throw.
  if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
  database_.RunScript("COMMIT");
}

Database::Database(const std::string& file) : connection_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int status = sqlite3_open(file.c_str(), &opened);
  // SQLite can return a connection even when opening fails. Owning it first lets Check read its
  // message and gets it closed.
  connection_.reset(opened);
  Check(status);
  Check(sqlite3_busy_timeout(opened, kBusyTimeoutMs));
  RunScript("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
}

void Database::RunScript(const char* sql) {
  Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

std::optional<Database::Row> Database::Run(const char* sql, Parameters parameters) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

  int index = 0;
  for (const Parameter& parameter : parameters) Check(Bind(prepared, ++index, parameter));

  std::optional<Row> first;
  int status = SQLITE_OK;
  // Steps past the first row so that the statement finishes and a late error still reaches Check.
  while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
    if (!first) first = ReadRow(prepared);
  }
  Check(status);
  return first;
}

void Database::Check(int status) const {
  if (status != SQLITE_OK && status != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(connection_.get()));
}

}  // namespace Marbeck::Backend

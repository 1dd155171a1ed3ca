#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace Marbeck::Backend {

/// One SQLite connection whose statements take values only as bound parameters; a failure throws.
class Database {
 public:
  using Parameter = std::variant<std::int64_t, std::string_view>;
  using Parameters = std::initializer_list<Parameter>;

  /// The columns of one result row.
  struct Row {
    const std::string& Text(std::size_t column) const { return columns.at(column); }
    std::int64_t Integer(std::size_t column) const { return std::stoll(Text(column)); }

    std::vector<std::string> columns;
  };

  /// A write transaction that is rolled back unless committed.
  class Transaction {
   public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

   private:
    Database& database_;
  };

  explicit Database(const std::string& file);

  void RunScript(const char* sql);
  /// Runs one statement to its end and returns its first row, if it has one.
  std::optional<Row> Run(const char* sql, Parameters parameters);

 private:
  void Check(int status) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace Marbeck::Backend

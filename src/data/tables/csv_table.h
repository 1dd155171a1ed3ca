#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/namespaces.h"

namespace Marbeck::ScriptsData {

/// Comma-separated text without quoting: a header line of column names, then rows that begin with their id.
class CsvTable {
 public:
  CsvTable() = default;
  /// Lines without an id are skipped, missing cells are empty, and of two rows with one id the first counts.
  explicit CsvTable(std::string_view text);

  std::optional<std::string_view> Cell(std::string_view column, std::string_view id) const;
  int RowCount() const { return static_cast<int>(ids_.size()); }

  /// In the order of the text.
  const std::vector<std::string>& Ids() const { return ids_; }

 private:
  void AddRow(std::string_view line);

  std::vector<std::string> columns_;
  std::vector<std::string> ids_;
  std::map<std::string, std::vector<std::string>, std::less<>> rows_;
};

}  // namespace Marbeck::ScriptsData

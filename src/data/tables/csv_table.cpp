/*
 * Turns the text into rows found by id. The header has to be read before any row, because AddRow
 * fits each row to the number of columns. Names and rows both drop the id cell, so a column's
 * position in columns_ is also its position in a row.
 */
#include "data/tables/csv_table.h"

#include <algorithm>

#include "platform/text/strings.h"

namespace Marbeck::ScriptsData {

CsvTable::CsvTable(std::string_view text) {
  // A two-character line end leaves an empty line behind, which is skipped like any other.
  const std::string withLineFeeds = ReplaceAll(text, "\r", "\n");
  const auto lines = Split(withLineFeeds, '\n');
  const auto header = Split(lines.front(), ',');
  columns_.assign(header.begin() + 1, header.end());
  std::for_each(lines.begin() + 1, lines.end(), [this](std::string_view line) { AddRow(line); });
}

void CsvTable::AddRow(std::string_view line) {
  const auto cells = Split(line, ',');
  const std::string id(Trim(cells.front()));
  if (id.empty()) return;
  const auto [row, isNew] = rows_.try_emplace(id, cells.begin() + 1, cells.end());
  if (!isNew) return;
  // Keeps Cell's subscript in range: short rows are padded, long ones cut.
  row->second.resize(columns_.size());
  ids_.push_back(id);
}

// The view points into the table and lasts only as long as it.
std::optional<std::string_view> CsvTable::Cell(std::string_view column, std::string_view id) const {
  const auto row = rows_.find(id);
  const auto position = std::ranges::find(columns_, column);
  if (row == rows_.end() || position == columns_.end()) return std::nullopt;
  return row->second[position - columns_.begin()];
}

}  // namespace Marbeck::ScriptsData

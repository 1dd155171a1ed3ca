/*
 * Loads a table from text and answers its cells as strings or typed values. The typed readers go
 * through the virtual lookup by number, so a subclass that overrides it to redirect rows changes
 * what they read as well.
 */
#include "data/tables/i_data.h"

#include "platform/core/assets.h"
#include "platform/core/log.h"

namespace Marbeck::ScriptsData {

void IData::InitData(std::string_view fileName) {
  FileName = fileName;
  const auto text = Assets::ReadText(fileName);
  if (!text) Log::Error("The table {} is missing.", fileName);
  // A missing file still leaves a table, built from empty text, so later lookups log and return
  // defaults.
  DataTable = CsvTable(text.value_or(""));
}

std::string IData::GetProperty(std::string_view name, int id) const {
  return GetProperty(name, std::to_string(id));
}

std::string IData::GetProperty(std::string_view name, std::string_view id) const {
  if (const auto cell = DataTable.Cell(name, id)) return NormalizeTextValue(*cell);
  Log::Info("<color=yellow>This File : {} key : {} and {} is missing! Please Check Data File.</color>", FileName, id,
            name);
  return {};
}

std::vector<int> IData::GetIds() const {
  std::vector<int> ids;
  for (const std::string& id : DataTable.Ids()) {
    // Ids that aren't whole numbers are skipped, so the result can be shorter than the row count.
    if (const auto number = ParseInt(id)) ids.push_back(*number);
  }
  return ids;
}

std::string IData::NormalizeTextValue(std::string_view value) {
  if (value.find('\\') == value.npos) return std::string(value);
  // The pair \r\n must go first: replaced singly, its two halves would give two line feeds for one
  // break.
  return ReplaceAll(ReplaceAll(ReplaceAll(value, "\\r\\n", "\n"), "\\n", "\n"), "\\r", "\n");
}

int IData::Int(std::string_view name, int id) const {
  return OrZero(ParseInt(GetProperty(name, id)), name, id);
}

float IData::Float(std::string_view name, int id) const {
  return OrZero(ParseFloat(GetProperty(name, id)), name, id);
}

bool IData::Bool(std::string_view name, int id) const {
  return OrZero(ParseBool(GetProperty(name, id)), name, id);
}

void IData::LogBadCell(std::string_view name, int id) const {
  Log::Error("{} has no usable value in column {} of row {}.", FileName, name, id);
}

}  // namespace Marbeck::ScriptsData

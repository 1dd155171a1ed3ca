#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/enums.h"
#include "data/tables/csv_table.h"
#include "data/tools/convert_tool.h"
#include "data/tools/singleton_base.h"

namespace Marbeck::ScriptsData {

/// The base of the read-only tables: answers cells by column name and row id.
class IData {
 public:
  virtual ~IData() = default;

  /// Loads a shipped table such as "Data/ModelData".
  void InitData(std::string_view fileName);

  /// A missing cell is logged and reads as the empty text.
  virtual std::string GetProperty(std::string_view name, int id) const;
  virtual std::string GetProperty(std::string_view name, std::string_view id) const;

  int GetDataRow() const { return DataTable.RowCount(); }
  std::vector<int> GetIds() const;

  /// Turns the escapes \r\n, \n and \r into line feeds.
  static std::string NormalizeTextValue(std::string_view value);

 protected:
  IData() = default;
  explicit IData(std::string_view fileName) { InitData(fileName); }

  // A cell that doesn't convert is logged as an error and reads as zero.
  int Int(std::string_view name, int id) const;
  float Float(std::string_view name, int id) const;
  bool Bool(std::string_view name, int id) const;

  template <typename E>
  E Enum(std::string_view name, int id) const {
    return OrZero(ConvertTool::StringToEnum<E>(GetProperty(name, id)), name, id);
  }

  template <typename T>
  std::vector<T> List(std::string_view name, int id) const {
    return ConvertTool::StringToAnyTypeList<T>(GetProperty(name, id), '|');
  }

  CsvTable DataTable;
  std::string FileName;

 private:
  template <typename T>
  T OrZero(std::optional<T> value, std::string_view name, int id) const {
    if (!value) LogBadCell(name, id);
    return value.value_or(T{});
  }

  void LogBadCell(std::string_view name, int id) const;
};

}  // namespace Marbeck::ScriptsData

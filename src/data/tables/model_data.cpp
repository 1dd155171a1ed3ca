/*
 * Maps hero model ids to table rows and steps between the levels of one hero. An id combines a
 * type and a level, and level 0 has no row of its own, so lookups go through RowOf.
 */
#include "data/tables/model_data.h"

#include "data/tools/id_tool.h"
#include "platform/core/log.h"

namespace Marbeck::ScriptsData {
namespace {

int RowOf(int id) {
  return IDTool::GetModelLevel(id) == 0 ? id + 1 : id;
}

}  // namespace

std::string ModelData::GetProperty(std::string_view name, int id) const {
  return IData::GetProperty(name, RowOf(id));
}

int ModelData::GetUpgradeCost(int id) const {
  const std::string cell = GetProperty("UpgradeCost", id);
  const auto cost = ParseInt(cell);
  if (!cost) Log::Warning("[ModelData] Invalid UpgradeCost. id={} value='{}'. Using 0.", id, cell);
  return cost.value_or(0);
}

// The table is probed before GetIsUse because reading an absent row would log. With 23 rows the
// loop tries types 1 to 4.
int ModelData::GetUseModelDataCount() const {
  constexpr int kLeastRowsPerType = 5;
  int count = 0;
  for (int type = 1; type <= GetDataRow() / kLeastRowsPerType; ++type) {
    // Heroes have more levels than that, so the bound runs past the last type.
    const int id = IDTool::GetModelId(type, 1);
    if (DataTable.Cell("IsUse", std::to_string(id)) && GetIsUse(id)) ++count;
  }
  return count;
}

int ModelData::NextLevelId(int id) const {
  // Going through RowOf first makes the successor of level 0 level 2, not level 1.
  return IDTool::GetModelLevel(id) >= GetMaxLevel(id) ? MaxLevelId(id) : RowOf(id) + 1;
}

int ModelData::MaxLevelId(int id) const {
  return IDTool::GetModelId(IDTool::GetModelType(id), GetMaxLevel(id));
}

}  // namespace Marbeck::ScriptsData

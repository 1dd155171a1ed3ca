/*
 * Keeps a race table in an editable file, and each refresh replaces the whole table, so edits show
 * only after RefreshData.
 */
#include "data/tables/game_level_data.h"

#include "data/tools/file_tool.h"

namespace Marbeck::ScriptsData {

void SelfLocalGameLevelData::CheckAndInitData() {
  constexpr std::string_view kHeader =
      "Id,Note,Content,UseTime,CircleCount,OpponentList,GameLevelModel,SceneType,RoadModelName,RoadPointID";
  // An existing file is left alone, which preserves the edits made in it.
  if (!FileTool::IsFileExists(fileName)) FileTool::createORwriteFile(fileName, kHeader);
  RefreshData();
}

void SelfLocalGameLevelData::RefreshData() {
  FileName = fileName;
  DataTable = CsvTable(FileTool::ReadFile(fileName, false).value_or(""));
}

std::string SelfLocalGameLevelData::GetProperty(std::string_view name, std::string_view id) const {
  return std::string(DataTable.Cell(name, id).value_or(""));
}

}  // namespace Marbeck::ScriptsData

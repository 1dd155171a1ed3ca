#include "data/tables/guide_text_data.h"

namespace Marbeck::ScriptsData {

Vec3 GuideTextData::GetPosition(int id) const {
  // The coordinates follow a label that means nothing to the game.
  const std::string cell = GetProperty("Position", id);
  return ConvertTool::StringToVector3(cell.substr(cell.find('*') + 1), '*');
}

}  // namespace Marbeck::ScriptsData

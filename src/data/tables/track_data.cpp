/*
 * Unpacks the nested texts that describe item groups and roads. The outer separators divide a cell
 * into items or points, the inner ones into fields and coordinates.
 */
#include "data/tables/track_data.h"

#include "platform/core/log.h"

namespace Marbeck::ScriptsData {
namespace {

Quat ParseRotation(std::string_view text) {
  auto xyzw = ConvertTool::StringToAnyTypeArray<float>(text, '*');
  xyzw.resize(4);
  // The text lists x, y, z, w, but the quaternion is built with w first: 0*0*0*1 becomes {1, 0, 0,
  // 0}.
  return {xyzw[3], xyzw[0], xyzw[1], xyzw[2]};
}

ItemContentStru ParseItem(std::string_view text) {
  // The order here is the order of the fields in the text. Left-out trailing fields become empty;
  // rotation and scale then take their defaults, while an empty position is logged and reads as
  // zero.
  enum Field { kPrefabName, kPosition, kRotation, kScale, kOtherInfo, kFieldCount };
  auto fields = Split(text, '^');
  fields.resize(kFieldCount);
  return {
      .prefabName = std::string(fields[kPrefabName]),
      .pos = ConvertTool::StringToVector3(fields[kPosition], '*'),
      .rotate = fields[kRotation].empty() ? kNoRotation : ParseRotation(fields[kRotation]),
      .scale = fields[kScale].empty() ? kOne : ConvertTool::StringToVector3(fields[kScale], '*'),
      .otherInfo = std::string(fields[kOtherInfo]),
  };
}

}  // namespace

std::vector<ItemContentStru> ItemGroupData::GetContentList(int id) const {
  std::vector<ItemContentStru> items;
  for (const std::string& item : List<std::string>("Content", id)) items.push_back(ParseItem(item));
  if (items.empty()) Log::Error("no content");
  return items;
}

float ItemGroupData::GetGroupLen(int id) const {
  const auto items = GetContentList(id);
  // Takes the last item's z without searching for the largest, so it relies on the items being
  // listed in order along the road.
  return items.empty() ? 0 : items.back().pos.z;
}

std::vector<Vec3> RoadData::GetPointList(int id) const {
  std::vector<Vec3> points;
  for (const auto& point : ConvertTool::StringToAnyTypeArray<std::string>(GetProperty("Content", id), '^')) {
    points.push_back(ConvertTool::StringToVector3(point, '*'));
  }
  return points;
}

}  // namespace Marbeck::ScriptsData

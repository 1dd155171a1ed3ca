#pragma once

#include <string>
#include <vector>

#include "data/tables/i_data.h"
#include "platform/core/scene_object.h"

namespace Marbeck::ScriptsData {

/// One item of a group laid along the road; the race fills in the fields from `itemType` on.
struct ItemContentStru {
  std::string prefabName;
  Vec3 pos = kZero;
  Quat rotate = kNoRotation;
  Vec3 scale = kOne;
  std::string otherInfo;
  EditItemType itemType = EditItemType::PickupProp;
  float pathZ = 0;
  Handle<SceneObject> parent;
  Handle<SceneObject> selfTrans;
  bool isCar = false;
};

/// The groups of items laid along the road, each listed from its start to its end.
class ItemGroupData : public IData, public SingletonBase<ItemGroupData> {
 public:
  ItemGroupData() : IData("Data/ItemGroupData") {}

  std::vector<ItemContentStru> GetContentList(int id) const;

  /// Metres from the group's start to its last item.
  float GetGroupLen(int id) const;
};

/// The control points of the roads.
class RoadData : public IData, public SingletonBase<RoadData> {
 public:
  RoadData() : IData("Data/RoadData") {}

  std::vector<Vec3> GetPointList(int id) const;
};

}  // namespace Marbeck::ScriptsData

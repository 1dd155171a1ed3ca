#pragma once

#include <string_view>

#include "data/namespaces.h"
#include "platform/core/service.h"

namespace Marbeck::ScriptsGameScene {

/// Applies the extra setting that an item group may give one of its items.
class ItemOtherInfo {
 public:
  static ItemOtherInfo& Instance() { return Service<ItemOtherInfo>(); }

  /// `info` is empty or "id&value": the step of a tutorial trigger, or the prop in a mystery box.
  void SetOtherInfoOfTrans(const SceneObject& item, std::string_view info) const;
};

}  // namespace Marbeck::ScriptsGameScene

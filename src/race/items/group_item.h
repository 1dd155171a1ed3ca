#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsGameScene {

/// Marks the object of a laid item group, whose children are the items that are out.
class GroupItem : public Component {
 public:
  bool IsEmpty() const { return Object().ChildCount() == 0; }
};

}  // namespace Marbeck::ScriptsGameScene

#pragma once

#include <vector>

#include "platform/core/component.h"
#include "race_ui/world/scatter_rule.h"
#include "race_ui/world/terrain.h"

namespace Marbeck::ScriptsGameScene {

/// The land around a road and all that stands on it, which it builds for any path as children of its object.
class Scenery : public Component {
 public:
  void Describe(Fields& fields) override;
  void Build(const RoadPathManager& path);

 private:
  TerrainStyle terrain_;
  /// Earlier rules have the first pick of the ground.
  std::vector<ScatterRule> scatter_;
};

}  // namespace Marbeck::ScriptsGameScene

#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "race_ui/world/road_strip.h"

namespace Marbeck::ScriptsGameScene {

/// The look of a road, which it lays along any path as children of its object, one stretch at a time.
class RoadModel : public Component {
 public:
  void Describe(Fields& fields) override;
  void Build(const RoadPathManager& path);

 private:
  std::string texture_;
  /// These have the texture; the trimmings have only their colours.
  std::vector<RoadStrip> surface_;
  std::vector<RoadStrip> trimmings_;
};

}  // namespace Marbeck::ScriptsGameScene

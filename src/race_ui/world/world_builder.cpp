/*
 * Makes a road or a scenery in the same way: instantiates the template at the path, then has its
 * component build itself along the road.
 */
#include "race_ui/world/world_builder.h"

#include "platform/core/templates.h"
#include "race/road/road_path_manager.h"
#include "race_ui/world/road_model.h"
#include "race_ui/world/scenery.h"

namespace Marbeck::ScriptsGameScene {
namespace {

// `Look` needs a Build that takes the road. Without an instance nothing is built, and the caller
// gets null.
template <class Look>
SceneObject* BuildAlong(RoadPathManager& road, const std::string& path) {
  Look* look = Templates::Instantiate<Look>(path, &road.Object());
  if (!look) return nullptr;
  look->Build(road);
  return &look->Object();
}

}  // namespace

SceneObject* WorldBuilder::BuildRoad(RoadPathManager& road, const std::string& path) {
  return BuildAlong<RoadModel>(road, path);
}

SceneObject* WorldBuilder::BuildScenery(RoadPathManager& road, const std::string& path) {
  return BuildAlong<Scenery>(road, path);
}

}  // namespace Marbeck::ScriptsGameScene

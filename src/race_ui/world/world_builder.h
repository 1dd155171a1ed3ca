#pragma once

#include "race/presenters/race_models.h"

namespace Marbeck::ScriptsGameScene {

/// Gives the race its road and scenery, from the templates that it names.
class WorldBuilder : public RaceWorld {
 public:
  Platform::SceneObject* BuildRoad(RoadPathManager& road, const std::string& path) override;
  Platform::SceneObject* BuildScenery(RoadPathManager& road, const std::string& path) override;
};

}  // namespace Marbeck::ScriptsGameScene

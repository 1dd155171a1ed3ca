#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "race_ui/world/scenery_plan.h"

namespace Marbeck::ScriptsGameScene {

/// The most detail that scenery gets, however close the camera passes.
inline constexpr float kFinestSceneryPixelsPerUnit = 4;

/// Gathers land, ornaments and patches into one draw for each tile and texture. Triangles are made when first seen.
class SceneryBatches {
 public:
  void AddOrnament(const Planting& planting);
  void AddPatch(const RoadLine& line, const Planting& planting, const RoadPatch& patch);
  /// Add it last: what stands on the land is then drawn first, and spares the pixels that it hides.
  void AddLand(const std::shared_ptr<const Terrain>& terrain);

  void MakeModels(SceneObject& parent);

 private:
  struct Piece {
    Placement placement;
    float radius;  // of the whole that it belongs to
  };
  using Key = std::tuple<int, int, std::string>;

  static SharedGeometry Merge(std::vector<Piece> pieces);

  std::map<Key, std::vector<Piece>> solids_;
  std::map<std::pair<int, int>, MeshBuilder> patches_;
};

}  // namespace Marbeck::ScriptsGameScene

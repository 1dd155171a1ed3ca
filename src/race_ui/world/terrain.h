#pragma once

#include <array>
#include <limits>
#include <vector>

#include "platform/render/geometry/mesh_builder.h"
#include "race_ui/world/road_line.h"

namespace Marbeck::ScriptsGameScene {

/// The shape and colours of a scenery's land.
struct TerrainStyle {
  /// The colour of all the land under a height that no earlier band has taken.
  struct Band {
    float below = std::numeric_limits<float>::max();
    Color color = kWhite;

    void Describe(Fields& fields);
  };

  /// For each side of the loop, rising distances from the road, each with the lowest and highest that the land is
  /// there.
  std::vector<Vec3> inside{kZero};
  std::vector<Vec3> outside{kZero};
  /// Metres from one hill to the next.
  float hillSpacing = 150;
  /// Land under this height is drawn as level water, in the colour of its depth.
  float waterLevel = std::numeric_limits<float>::lowest();
  std::vector<Band> bands{Band{}};

  void Describe(Fields& fields);
};

/// The land around a road: a grid of heights that meets the road's verges wherever it climbs, cut into square tiles.
class Terrain {
 public:
  using Tile = glm::ivec2;
  static constexpr float kTileSize = 160;

  Terrain(const RoadLine& line, TerrainStyle style);

  static Tile TileAt(Vec3 point) { return Tile(glm::floor(OnMap(point) / kTileSize)); }
  std::vector<Tile> Tiles() const;
  Bounds BoundsOf(Tile tile) const;
  Mesh MeshOf(Tile tile) const;

  /// The height of the land, or of the bed under water.
  float HeightAt(Vec3 point) const;
  float waterLevel() const { return style_.waterLevel; }

 private:
  using Node = glm::ivec2;
  struct Sample {
    float height;
    bool isUnderRoad;
  };

  Sample Survey(const RoadLine& line, Node node) const;
  const Sample& SampleAt(Node node) const;
  void AddCell(Node node, MeshBuilder& builder) const;
  void AddBanded(const std::array<Vec3, 3>& triangle, float brightness, MeshBuilder& builder) const;

  TerrainStyle style_;
  Tile firstTile_;
  Tile lastTile_;
  Node nodeCount_;
  std::vector<Sample> samples_;
};

}  // namespace Marbeck::ScriptsGameScene

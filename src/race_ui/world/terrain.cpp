/*
 * Samples the land's height once, at the nodes of a grid around the road, and answers everything
 * else from those samples. The constructor fixes the grid's extent and runs Survey on each node,
 * which blends noise between the relief's limits and then fits the land to the road. HeightAt,
 * BoundsOf and MeshOf read the same samples through SampleAt, so what stands on the land agrees
 * with what is drawn. MeshOf passes each cell as two triangles to AddBanded, which cuts them by
 * height into coloured pieces.
 */
#include "race_ui/world/terrain.h"

#include "platform/core/fields.h"
#include "race_ui/world/noise.h"

namespace Marbeck::ScriptsGameScene {
namespace {

constexpr int kCellsInTile = 8;
// 160 / 8 gives cells 20 wide.
constexpr float kCellSize = Terrain::kTileSize / kCellsInTile;
/// No corner of a cell that the road crosses is farther from the centre line than this.
constexpr float kLevelReach = kRoadHalfWidth + kCellSize * std::numbers::sqrt2_v<float>;
/// From here on the land no longer rises and falls with the road.
constexpr float kRoadHeightReach = 130;
// Land near the road is kept at least this far below it, so that it can't show through the
// surface.
constexpr float kDepthUnderRoad = 0.7f;
constexpr float kMottling = 0.05f;

/// The lowest and highest that the land is at a distance from the road.
Vec2 ReliefAt(const std::vector<Vec3>& keys, float distance) {
  // The search leaves out the last key, so `after` can be dereferenced even for a distance beyond
  // all keys.
  const auto after =
      std::ranges::upper_bound(keys.begin(), keys.end() - 1, distance, {}, [](Vec3 key) { return key.x; });
  const Vec3 before = after == keys.begin() ? *after : *(after - 1);
  const Vec3 key = Lerp(before, *after, InverseLerp(before.x, after->x, distance));
  return {key.y, key.z};
}

/// Cuts off and returns the part of a convex polygon that is under `height`.
std::vector<Vec3> TakeBelow(std::vector<Vec3>& polygon, float height) {
  std::vector<Vec3> below;
  std::vector<Vec3> above;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec3 from = polygon[i];
    const Vec3 to = polygon[(i + 1) % polygon.size()];
    (from.y < height ? below : above).push_back(from);
    // Past this line the two ends differ in height, so InverseLerp has no zero span to divide by.
    if ((from.y < height) == (to.y < height)) continue;
    below.push_back(Lerp(from, to, InverseLerp(from.y, to.y, height)));
    above.push_back(below.back());
  }
  polygon = std::move(above);
  return below;
}

}  // namespace

void TerrainStyle::Band::Describe(Fields& fields) {
  fields("below", below);
  fields("color", color);
}

void TerrainStyle::Describe(Fields& fields) {
  fields("inside", inside);
  fields("outside", outside);
  if (inside.empty() || outside.empty()) fields.Reject("needs a relief for each side");
  fields("hillSpacing", hillSpacing);
  fields("waterLevel", waterLevel);
  fields("bands", bands);
}

Terrain::Terrain(const RoadLine& line, TerrainStyle style) : style_(std::move(style)) {
  Bounds road;
  for (int index = 0; index < line.StationCount(); ++index) road.Include(line.StationAt(index).center);
  firstTile_ = TileAt(road.min - kSightRange);
  lastTile_ = TileAt(road.max + kSightRange);
  // Counts one node more than cells, for the far edge: three tiles need 3 * 8 + 1 = 25 nodes a
  // side. The samples follow row by row, in the order that SampleAt expects.
  nodeCount_ = (lastTile_ - firstTile_ + 1) * kCellsInTile + 1;
  for (int z = 0; z < nodeCount_.y; ++z) {
    for (int x = 0; x < nodeCount_.x; ++x) samples_.push_back(Survey(line, firstTile_ * kCellsInTile + Node(x, z)));
  }
}

Terrain::Sample Terrain::Survey(const RoadLine& line, Node node) const {
  const Vec2 place = Vec2(node) * kCellSize;
  const auto [distance, roadHeight, isInside] = line.Nearest({place.x, 0, place.y});
  const Vec2 relief = ReliefAt(isInside ? style_.inside : style_.outside, distance);
  const float noise =
      Lerp(RollingNoise(place / style_.hillSpacing), RollingNoise(place * 3.0f / style_.hillSpacing), 0.3f);
  // Noise under 0.2 lies on the lowest relief and noise over 0.8 on the highest, which gives flat
  // valleys and tops.
  float height = Lerp(relief.x, relief.y, glm::smoothstep(0.2f, 0.8f, noise));
  // The limits run backwards: the road's height counts in full at the verge's edge and fades to
  // nothing at kRoadHeightReach.
  height += roadHeight * InverseLerp(kRoadHeightReach, kVergeEdge, distance);
  // Comes last, so that neither relief nor noise can lift a corner of a cell under the road.
  if (distance < kLevelReach) height = std::min(height, roadHeight - kDepthUnderRoad);
  return {height, distance < kVergeEdge};
}

const Terrain::Sample& Terrain::SampleAt(Node node) const {
  // A node outside the grid takes the sample of the nearest edge node, so any point has a height.
  const Node index = glm::clamp(node - firstTile_ * kCellsInTile, Node(0), nodeCount_ - 1);
  return samples_[index.y * nodeCount_.x + index.x];
}

// Uses the same diagonal as AddCell, or things would float or sink on slopes. `middle` is the
// corner off the diagonal on the point's side. With heights 0, 4 and 8 and a point at (0.75,
// 0.25), it gives 0 + 4 * 0.75 + 4 * 0.25 = 4.
float Terrain::HeightAt(Vec3 point) const {
  const Node node(glm::floor(OnMap(point) / kCellSize));
  const Vec2 within = OnMap(point) / kCellSize - Vec2(node);
  const float first = SampleAt(node).height;
  const float middle = SampleAt(node + (within.x > within.y ? Node(1, 0) : Node(0, 1))).height;
  const float last = SampleAt(node + 1).height;
  return first + (middle - first) * std::max(within.x, within.y) + (last - middle) * std::min(within.x, within.y);
}

std::vector<Terrain::Tile> Terrain::Tiles() const {
  std::vector<Tile> tiles;
  for (int z = firstTile_.y; z <= lastTile_.y; ++z) {
    for (int x = firstTile_.x; x <= lastTile_.x; ++x) tiles.emplace_back(x, z);
  }
  return tiles;
}

Bounds Terrain::BoundsOf(Tile tile) const {
  Bounds bounds;
  for (int z = 0; z <= kCellsInTile; ++z) {
    for (int x = 0; x <= kCellsInTile; ++x) {
      const Node node = tile * kCellsInTile + Node(x, z);
      const Vec2 place = Vec2(node) * kCellSize;
      // Water is drawn above the bed, so the box has to reach its surface.
      bounds.Include({place.x, std::max(SampleAt(node).height, style_.waterLevel), place.y});
    }
  }
  return bounds;
}

Mesh Terrain::MeshOf(Tile tile) const {
  MeshBuilder builder;
  for (int z = 0; z < kCellsInTile; ++z) {
    for (int x = 0; x < kCellsInTile; ++x) AddCell(tile * kCellsInTile + Node(x, z), builder);
  }
  return builder.Build();
}

void Terrain::AddCell(Node node, MeshBuilder& builder) const {
  const auto pointAt = [&](Node corner) {
    const Vec2 place = Vec2(corner) * kCellSize;
    return Vec3(place.x, SampleAt(corner).height, place.y);
  };
  for (const Node& middle : {node + Node(1, 0), node + Node(0, 1)}) {
    // A triangle with even one corner outside the verge is kept, so the land still reaches in
    // under the road's edge.
    if (SampleAt(node).isUnderRoad && SampleAt(middle).isUnderRoad && SampleAt(node + 1).isUnderRoad) continue;
    // The sums differ for the two halves of a cell: node (2, 5) gives (5, 10) and (4, 11).
    const float brightness = 1 - kMottling * Speckle(node.x + middle.x, node.y + middle.y);
    AddBanded({pointAt(node), pointAt(middle), pointAt(node + 1)}, brightness, builder);
  }
}

void Terrain::AddBanded(const std::array<Vec3, 3>& triangle, float brightness, MeshBuilder& builder) const {
  Vec3 slope = Normalized(glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]));
  // The two halves of a cell wind in opposite directions, so one of the cross products points
  // down.
  if (slope.y < 0) slope = -slope;
  std::vector<Vec3> rest(triangle.begin(), triangle.end());
  // Bands should rise: each takes its part from what the earlier ones left, and land above the
  // last band isn't drawn.
  for (const TerrainStyle::Band& band : style_.bands) {
    const std::vector<Vec3> piece = TakeBelow(rest, band.below);
    uint32_t first = 0;
    for (size_t i = 0; i < piece.size(); ++i) {
      // Heights are raised to the water only after the cut, so the colour still follows the depth
      // of the bed.
      const uint32_t corner =
          builder.AddVertex({.position = {piece[i].x, std::max(piece[i].y, style_.waterLevel), piece[i].z},
                             .normal = band.below <= style_.waterLevel ? kUp : slope,
                             .color = Color(Vec3(band.color) * brightness, 1)});
      if (i == 0) first = corner;
      // Draws the convex piece as a fan: four corners give 0, 1, 2 and 0, 2, 3.
      if (i >= 2) builder.AddTriangle(first, corner - 1, corner);
    }
  }
}

}  // namespace Marbeck::ScriptsGameScene

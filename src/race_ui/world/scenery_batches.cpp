/*
 * Collects pieces by tile and texture, then makes one model from each group. Adding only records
 * geometry, transforms and tints; the triangles of solids are merged when a level of detail is
 * asked for, leaving out what would look too small. Patches are the exception, as their vertices
 * are computed at once and drawn as separate blended models.
 */
#include "race_ui/world/scenery_batches.h"

#include "platform/core/scene.h"
#include "platform/render/model.h"
#include "race_ui/world/noise.h"

namespace Marbeck::ScriptsGameScene {
namespace {

/// A tile as far away as this is deep in the fog, where half the detail will do.
constexpr float kFoggedPixelsPerUnit = 1;
/// An ornament smaller than this on screen is left out.
constexpr float kSmallestRadiusPixels = 10;
// The share is squared towards this end: a luck of 0.5 gives 0.25 of the way, so about half the
// radius counts, and most copies vanish early.
constexpr float kLeastShareOfRadius = 0.33f;
/// Textured pieces have few triangles, so several tiles of them share a draw.
constexpr float kTilesInTexturedBatch = 2;

constexpr float kPatchDrawDistance = 170;
// Just enough height to keep a patch from flickering against the surface beneath it.
constexpr float kPatchLift = 0.02f;
constexpr float kPatchCore = 0.6f;
constexpr int kPatchSides = 8;

/// Scattered copies count as smaller than they are, each by its own share, so that a wood thins out with distance.
float ApparentRadius(const Planting& planting) {
  // Uses the scale's y because x is negative on mirrored copies.
  const float radius = glm::length(planting.ornament->bounds.Extents()) * planting.scale.y;
  if (planting.rule->stray == 0) return radius;
  // Depends on the position alone, so a copy gets the same share each time the road is built.
  const float luck = Speckle(static_cast<int>(planting.along), static_cast<int>(planting.offset));
  // The floor is 10 / 4 = 2.5 units, which is exactly 10 pixels at the finest detail, so even the
  // unluckiest copy shows up close.
  return std::max(radius * Lerp(kLeastShareOfRadius, 1.0f, luck * luck),
                  kSmallestRadiusPixels / kFinestSceneryPixelsPerUnit);
}

}  // namespace

void SceneryBatches::AddOrnament(const Planting& planting) {
  const float radius = ApparentRadius(planting);
  for (const auto& [placement, texture] : planting.ornament->pieces) {
    // Halving the position makes a textured batch cover two tiles each way. The planting's
    // position, not the piece's, decides the tile, so an ornament isn't split across tile borders.
    const Terrain::Tile tile = Terrain::TileAt(planting.position / (texture.empty() ? 1 : kTilesInTexturedBatch));
    solids_[{tile.x, tile.y, texture}].push_back(
        {{placement.geometry, planting.Transform() * placement.transform, planting.tint}, radius});
  }
}

void SceneryBatches::AddPatch(const RoadLine& line, const Planting& planting, const RoadPatch& patch) {
  // Works in road coordinates, offset and distance along, so that the patch bends with the road.
  // The reach pulls it towards the centre line from either side: offset -30 with reach 10 gives
  // -20.
  const Vec2 center(planting.offset - patch.reach * glm::sign(planting.offset), planting.along);
  const Terrain::Tile tile = Terrain::TileAt(planting.position);
  constexpr std::array kRings{0.0f, kPatchCore, 1.0f};
  // One corner more than there are sides, as the last repeats the first to close the ring.
  patches_[{tile.x, tile.y}].AddGrid(kRings.size(), kPatchSides + 1, [&](int ring, int corner) {
    const float angle = 2 * kPi * (static_cast<float>(corner) + 0.5f) / kPatchSides;
    // The size is a full width, hence the half: size 10 at scale 1 puts the outer ring 5 metres
    // from the centre.
    const Vec2 place =
        center + Vec2(std::cos(angle), std::sin(angle)) * patch.size * (planting.scale.y * kRings[ring] / 2);
    // Held within the verge, since the land beyond needn't be level with the road. The opacity is
    // constant out to the core ring and fades to nothing at the edge.
    return Vertex{.position = line.PointAt(place.y, std::clamp(place.x, -kVergeEdge, kVergeEdge)) + kUp * kPatchLift,
                  .color = Color(Vec3(patch.color * planting.tint), kRings[ring] < 1 ? patch.color.a : 0)};
  });
}

void SceneryBatches::AddLand(const std::shared_ptr<const Terrain>& terrain) {
  for (const Terrain::Tile& tile : terrain->Tiles()) {
    // Asked never to be finer than nothing, it has a single level of detail.
    const auto land =
        std::make_shared<Geometry>([=](float) { return terrain->MeshOf(tile); }, terrain->BoundsOf(tile), 0);
    // The empty texture puts land in the same draw as the tile's untextured ornaments. A whole
    // tile's size as radius keeps it from being dropped along with small pieces.
    solids_[{tile.x, tile.y, ""}].push_back({{land}, Terrain::kTileSize});
  }
}

void SceneryBatches::MakeModels(SceneObject& parent) {
  for (auto& [key, pieces] : solids_) {
    Model& model = Scene::Create("Tile", &parent).Add<Model>();
    // Moves the pieces out, so this can be done only once for the batches gathered.
    model.SetGeometry(Merge(std::move(pieces)));
    model.drawDistance = kSightRange;
    model.material.texture = std::get<std::string>(key);
  }
  for (auto& [tile, builder] : patches_) {
    Model& model = Scene::Create("Patches", &parent).Add<Model>();
    model.SetGeometry(Geometry::FromMesh(builder.Build()));
    model.material = {.blend = Blend::Alpha, .unlit = true};
    model.drawDistance = kPatchDrawDistance;
    model.sortingOrder = std::numeric_limits<int>::min();
  }
}

SharedGeometry SceneryBatches::Merge(std::vector<Piece> pieces) {
  // Has to be complete before the pieces are moved into the function below.
  Bounds bounds;
  for (const Piece& piece : pieces) {
    bounds.Include(piece.placement.geometry->bounds().Transformed(piece.placement.transform));
  }
  auto tessellate = [all = std::move(pieces)](float pixelsPerUnit) {
    // Halves the detail at or below the fogged level: 1.5 stays 1.5, but 1 becomes 0.5.
    const float detail = pixelsPerUnit > kFoggedPixelsPerUnit ? pixelsPerUnit : pixelsPerUnit / 2;
    MeshBuilder builder;
    for (const auto& [placement, radius] : all) {
      // Tests the unhalved detail: a radius of 5 is dropped at 1.5 pixels per unit, as 7.5 is
      // below 10, and kept at 2.
      if (radius * pixelsPerUnit < kSmallestRadiusPixels) continue;
      // Geometry is measured in its own units, so a piece enlarged twofold needs twice the
      // fineness to look the same.
      const float fineness = detail * LargestScale(placement.transform);
      builder.AddMesh(*placement.geometry->MeshFor(fineness), placement.transform, placement.tint);
    }
    return builder.Build();
  };
  return std::make_shared<Geometry>(std::move(tessellate), bounds, kFinestSceneryPixelsPerUnit);
}

}  // namespace Marbeck::ScriptsGameScene

#include "platform/render/geometry/geometry.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/render/geometry/mesh_builder.h"

namespace Marbeck::Platform {
namespace {

constexpr float kCoarsestPixelsPerUnit = 1.0f / 16;
constexpr float kFinestPixelsPerUnit = 512;
constexpr float kSmallestVisibleRadiusPixels = 1;

/// The geometries that make their levels of detail, so that frames can let go of those they no longer draw.
std::unordered_set<const Geometry*>& Tessellated() {
  static std::unordered_set<const Geometry*> geometries;
  return geometries;
}

uint64_t currentFrame = 0;

Mesh MergeVisible(const std::vector<Placement>& pieces, float pixelsPerUnit) {
  MeshBuilder builder;
  for (const Placement& piece : pieces) {
    const float piecePixelsPerUnit = pixelsPerUnit * LargestScale(piece.transform);
    const float radiusPixels = glm::length(piece.geometry->bounds().Extents()) * piecePixelsPerUnit;
    if (radiusPixels < kSmallestVisibleRadiusPixels) continue;
    builder.AddMesh(*piece.geometry->MeshFor(piecePixelsPerUnit), piece.transform, piece.tint);
  }
  return builder.Build();
}

}  // namespace

SharedGeometry Geometry::FromMesh(Mesh mesh) {
  auto geometry = std::make_shared<Geometry>(nullptr, mesh.Measure());
  geometry->levels_.emplace(0, Level{std::make_shared<const Mesh>(std::move(mesh))});
  return geometry;
}

SharedGeometry Geometry::Merge(std::vector<Placement> pieces, float maxPixelsPerUnit) {
  Bounds bounds;
  for (const Placement& piece : pieces) bounds.Include(piece.geometry->bounds().Transformed(piece.transform));
  auto tessellate = [all = std::move(pieces)](float pixelsPerUnit) { return MergeVisible(all, pixelsPerUnit); };
  return std::make_shared<Geometry>(std::move(tessellate), bounds, maxPixelsPerUnit);
}

Geometry::Geometry(Tessellate tessellate, const Bounds& bounds, float maxPixelsPerUnit)
    : tessellate_(std::move(tessellate)),
      bounds_(bounds),
      maxPixelsPerUnit_(std::clamp(maxPixelsPerUnit, kCoarsestPixelsPerUnit, kFinestPixelsPerUnit)) {
  if (tessellate_) Tessellated().insert(this);
}

Geometry::~Geometry() {
  Tessellated().erase(this);
}

// A race's scenery comes closer and passes: each tile is cut finer as it nears, and once behind the camera it isn't
// drawn until the next lap, if ever. Levels kept for good would hold every tile at its finest, and their GL copies.
void Geometry::ReleaseIdleLevels(int idleFrames) {
  for (const Geometry* geometry : Tessellated()) {
    std::erase_if(geometry->levels_,
                  [=](const auto& level) { return level.second.lastFrame + idleFrames < currentFrame; });
  }
  ++currentFrame;
}

const std::shared_ptr<const Mesh>& Geometry::MeshFor(float pixelsPerUnit) const {
  if (!tessellate_) return levels_.begin()->second.mesh;
  const float level = std::round(std::log2(std::clamp(pixelsPerUnit, kCoarsestPixelsPerUnit, maxPixelsPerUnit_)));
  Level& kept = levels_[static_cast<int>(level)];
  if (!kept.mesh) kept.mesh = std::make_shared<const Mesh>(tessellate_(std::exp2(level)));
  kept.lastFrame = currentFrame;
  return kept.mesh;
}

}  // namespace Marbeck::Platform

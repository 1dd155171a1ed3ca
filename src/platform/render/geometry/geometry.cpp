#include "platform/render/geometry/geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/render/geometry/mesh_builder.h"

namespace Marbeck::Platform {
namespace {

constexpr float kCoarsestPixelsPerUnit = 1.0f / 16;
constexpr float kFinestPixelsPerUnit = 512;
constexpr float kSmallestVisibleRadiusPixels = 1;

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
  geometry->levels_.emplace(0, std::make_shared<const Mesh>(std::move(mesh)));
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
      maxPixelsPerUnit_(std::clamp(maxPixelsPerUnit, kCoarsestPixelsPerUnit, kFinestPixelsPerUnit)) {}

const std::shared_ptr<const Mesh>& Geometry::MeshFor(float pixelsPerUnit) const {
  if (!tessellate_) return levels_.begin()->second;
  const float level = std::round(std::log2(std::clamp(pixelsPerUnit, kCoarsestPixelsPerUnit, maxPixelsPerUnit_)));
  std::shared_ptr<const Mesh>& mesh = levels_[static_cast<int>(level)];
  if (!mesh) mesh = std::make_shared<const Mesh>(tessellate_(std::exp2(level)));
  return mesh;
}

}  // namespace Marbeck::Platform

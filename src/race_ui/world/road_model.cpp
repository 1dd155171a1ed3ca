/*
 * Lays the road as a row of stretches, each with a textured surface model and an untextured
 * trimmings model. Build cuts the path into stations once, and every stretch shares that line.
 * Only bounds are worked out up front; the triangles come from a function that the geometry calls
 * with the detail it wants.
 */
#include "race_ui/world/road_model.h"

#include "platform/core/fields.h"
#include "platform/core/scene.h"
#include "platform/render/model.h"

namespace Marbeck::ScriptsGameScene {
namespace {

// Has to be even, so that a stretch made of every other station still ends on its last one. The
// station count is a multiple of four, so a shorter final stretch is even too.
constexpr int kStationsInStretch = 16;
/// Sharper than this a stretch is near, and is made whole; otherwise of every other station.
constexpr float kNearPixelsPerUnit = 2;

using SharedLine = std::shared_ptr<const RoadLine>;

Bounds Measure(const RoadLine& line, const std::vector<RoadStrip>& strips, RoadStretch stretch) {
  Bounds section;
  for (const RoadStrip& strip : strips) {
    // Roughness can push a point out by this much, so the box has to allow for it.
    for (const Vec2& point : strip.profile) section.Include(Bounds{{point, 0}, {point, 0}}.Grown(strip.roughness));
  }
  Bounds bounds;
  for (int index = stretch.first; index <= stretch.last; ++index) {
    const auto& [center, right] = line.StationAt(index);
    // The profile is mirrored to both sides, so its outermost point bounds the left as well as the
    // right.
    for (const float offset : {-section.max.x, section.max.x}) {
      for (const float height : {section.min.y, section.max.y}) bounds.Include(center + right * offset + kUp * height);
    }
  }
  return bounds;
}

SharedGeometry Swept(const SharedLine& line, const std::vector<RoadStrip>& strips, RoadStretch stretch) {
  // Captures copies of the strips and of the shared pointer, because it may run long after Build
  // has returned.
  const auto tessellate = [=](float pixelsPerUnit) {
    const bool isNear = pixelsPerUnit >= kNearPixelsPerUnit;
    MeshBuilder builder;
    for (const RoadStrip& strip : strips) {
      // Both levels of detail meet at the stretch's end stations, so a near stretch joins a coarse
      // one there.
      if (isNear || !strip.fine) strip.Sweep(*line, {stretch.first, stretch.last, isNear ? 1 : 2}, builder);
    }
    return builder.Build();
  };
  return std::make_shared<Geometry>(tessellate, Measure(*line, strips, stretch), kNearPixelsPerUnit);
}

Model& AddModel(std::string name, SharedGeometry geometry, SceneObject& parent) {
  Model& model = Scene::Create(std::move(name), &parent).Add<Model>();
  model.SetGeometry(std::move(geometry));
  model.drawDistance = kSightRange;
  return model;
}

}  // namespace

void RoadModel::Describe(Fields& fields) {
  fields("texture", texture_);
  fields("surface", surface_);
  fields("trimmings", trimmings_);
}

void RoadModel::Build(const RoadPathManager& path) {
  const auto line = std::make_shared<const RoadLine>(path);
  for (int first = 0; first < line->StationCount(); first += kStationsInStretch) {
    // Neighbouring stretches share a station, and the last one ends at StationCount, which wraps
    // to station 0 and closes the loop.
    const RoadStretch stretch{first, std::min(first + kStationsInStretch, line->StationCount())};
    AddModel("Surface", Swept(line, surface_, stretch), Object()).material.texture = texture_;
    AddModel("Trimmings", Swept(line, trimmings_, stretch), Object());
  }
}

}  // namespace Marbeck::ScriptsGameScene

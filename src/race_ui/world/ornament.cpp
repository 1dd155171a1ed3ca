/*
 * Takes an inactive sample of a template, copies out its geometry, textures and measurements, then
 * destroys the sample. Planning reads the footprint and bounds, and batching reads the pieces.
 */
#include "race_ui/world/ornament.h"

#include "platform/core/templates.h"
#include "platform/render/animation/motion.h"
#include "platform/render/model.h"
#include "race_ui/models/texture_anim.h"
#include "race_ui/world/road_line.h"

namespace Marbeck::ScriptsGameScene {
namespace {

constexpr float kMeasuringPixelsPerUnit = 2;

}  // namespace

Ornament Ornament::Load(const std::string& name) {
  Ornament ornament{.name = name};
  SceneObject* sample = Templates::InstantiateInactive(name);
  // The footprint is still empty here, which the planner takes as a reason not to plant.
  if (!sample) return ornament;
  for (const Model* model : sample->AllInChildren<Model>()) {
    const Mat4& transform = model->Object().WorldMatrix();
    ornament.pieces.push_back({{model->geometry(), transform}, model->material.texture});
    ornament.bounds.Include(model->geometry()->bounds().Transformed(transform));
    for (const Vertex& vertex : model->geometry()->MeshFor(kMeasuringPixelsPerUnit)->vertices) {
      const Vec3 point(transform * Vec4(vertex.position, 1));
      // Testing vertices rather than whole boxes keeps a high, wide crown from enlarging the
      // ground that the ornament claims.
      if (point.y < kRoadHeadroom) ornament.footprint.Include(point);
    }
  }
  ornament.moves = sample->GetInChildren<Motion>() || sample->GetInChildren<TextureAnim>();
  sample->Destroy();
  return ornament;
}

}  // namespace Marbeck::ScriptsGameScene

/*
 * Builds the surroundings of a road in a fixed order: the line, the terrain shaped around it, then
 * a plan of what stands where. Ornaments that move become objects of their own, while the rest are
 * gathered into batches, which turn into models at the end. The plan has to outlive the loop,
 * since plantings point to ornaments that it holds.
 */
#include "race_ui/world/scenery.h"

#include "platform/core/fields.h"
#include "platform/core/templates.h"
#include "platform/render/model.h"
#include "race_ui/world/scenery_batches.h"

namespace Marbeck::ScriptsGameScene {
namespace {

// Skips the batches, so it sets the draw distance and the limit on detail for each model itself.
void PlantAsObject(const Planting& planting, SceneObject& parent) {
  SceneObject& object = *Templates::Instantiate(planting.ornament->name, &parent);
  object.SetLocalPosition(planting.position);
  object.SetLocalRotation(planting.rotation);
  object.SetLocalScale(planting.scale);
  for (Model* model : object.AllInChildren<Model>()) {
    model->drawDistance = kSightRange;
    // Each level of detail is kept once made, and one that spans the road would keep its finest for the whole race.
    if (model->geometry()) model->SetGeometry(Geometry::Merge({{model->geometry()}}, kFinestSceneryPixelsPerUnit));
  }
}

}  // namespace

void Scenery::Describe(Fields& fields) {
  fields("terrain", terrain_);
  fields("scatter", scatter_);
}

void Scenery::Build(const RoadPathManager& path) {
  const RoadLine line(path);
  const auto terrain = std::make_shared<const Terrain>(line, terrain_);
  const SceneryPlan plan(line, *terrain, scatter_);
  SceneryBatches batches;
  for (const Planting& planting : plan.plantings()) {
    planting.ornament->moves ? PlantAsObject(planting, Object()) : batches.AddOrnament(planting);
    // Applies to moving ornaments too, because a patch lies on the road and needn't follow the
    // motion.
    if (planting.rule->patch) batches.AddPatch(line, planting, *planting.rule->patch);
  }
  batches.AddLand(terrain);
  batches.MakeModels(Object());
}

}  // namespace Marbeck::ScriptsGameScene

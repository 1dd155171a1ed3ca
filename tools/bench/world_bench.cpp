/*
 * Times building the world of a long road, one scenery at a time. Each iteration clears the path's
 * resources, runs a frame and builds again on the same RoadPathManager, so the figure includes the
 * clearing as well as the building.
 */
#include <benchmark/benchmark.h>

#include "platform/components.h"
#include "platform/core/component_registry.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "race/road/road_path_manager.h"
#include "race_ui/components.h"
#include "race_ui/world/world_builder.h"
#include "ui/components.h"

namespace Marbeck::ScriptsGameScene {
namespace {

constexpr int kLongestRoad = 10;

/// What the world adds to loading a race.
void BuildWorld(benchmark::State& state, const char* scenery) {
  Runtime runtime;
  RegisterPlatformComponents(Service<ComponentRegistry>());
  RegisterUIComponents(Service<ComponentRegistry>());
  RegisterRaceUIComponents(Service<ComponentRegistry>());
  Provide<RaceWorld, WorldBuilder>();
  SceneObject& object = Scene::Create("Path");
  // Inactive until the fields are set, so that activating the object finds the path already
  // chosen.
  object.SetActive(false);
  RoadPathManager& path = object.Add<RoadPathManager>();
  path.pathId = kLongestRoad;
  path.pathModelName = path.sceneName = scenery;
  object.SetActive(true);
  for (auto _ : state) {
    path.DestoryResource();
    // Gives the runtime a frame to act on the clearing before new objects arrive, without moving
    // game time on.
    runtime.Frame(0);
    path.Init();
  }
}
BENCHMARK_CAPTURE(BuildWorld, coast, "coast")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildWorld, canyon, "canyon")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildWorld, snow, "snow")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildWorld, city, "city")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Marbeck::ScriptsGameScene

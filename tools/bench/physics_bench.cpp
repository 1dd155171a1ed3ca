/*
 * Measures one fixed step with moving trigger boxes among still ones. Pickups and cars are laid on
 * the same five lanes by one helper; the loop then moves the cars by hand and runs a frame of
 * exactly one step. Handlers on the cars count the touches, which shows that the boxes do meet.
 */
#include <benchmark/benchmark.h>

#include "platform/components.h"
#include "platform/core/assets.h"
#include "platform/core/component_registry.h"
#include "platform/core/runtime.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/physics/box_collider.h"

namespace Marbeck {
namespace {

/// Twenty cars lap a ring strewn with 300 pickups. The budget is 30 µs a step.
void FixedStepWithTriggers(benchmark::State& state) {
  Runtime runtime;
  RegisterPlatformComponents(Service<ComponentRegistry>());
  Assets::Override("templates/Pickup", R"({"BoxCollider": {"size": 3}})");
  Assets::Override("templates/Car", R"({"BoxCollider": {"size": [4, 3, 6], "moves": true}})");
  const auto place = [](SceneObject& object, float degrees, int lane) {
    const Quat heading = AngleAxis(degrees, kUp);
    // Lane 0 lies 200 from the centre and lane 4 lies 228; index 7 falls in lane 2, at 214.
    object.SetPosition(heading * Vec3(-200 - 7 * static_cast<float>(lane % 5), 0, 0));
    object.SetRotation(heading);
  };
  // 300 steps of 1.2 degrees close the circle, as do the 20 cars at 18 degrees each.
  for (int i = 0; i < 300; ++i) place(*Templates::Instantiate("Pickup"), 1.2f * static_cast<float>(i), i);
  std::vector<SceneObject*> cars;
  int touches = 0;
  for (int i = 0; i < 20; ++i) {
    cars.push_back(Templates::Instantiate("Car"));
    cars.back()->Get<BoxCollider>()->entered.Connect([&](BoxCollider&) { ++touches; });
  }

  float degrees = 0;
  for ([[maybe_unused]] auto step : state) {
    // 0.35 degrees is about 1.2 units at a radius of 200. Wrapping at 360 keeps the float precise
    // however many iterations run.
    degrees = Repeat(degrees + 0.35f, 360);
    for (int i = 0; i < std::ssize(cars); ++i) place(*cars[i], degrees + 18 * static_cast<float>(i), i);
    runtime.Frame(Time::kFixedStep);
  }
  state.counters["touches"] = benchmark::Counter(touches, benchmark::Counter::kAvgIterations);
  state.SetLabel("target: 30 us or less");
}
BENCHMARK(FixedStepWithTriggers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Marbeck

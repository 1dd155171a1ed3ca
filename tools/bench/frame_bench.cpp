/*
 * Times whole frames of a fixed scene drawn offscreen, next to a baseline that draws no scene.
 * DrawFrame opens its window, builds the stage from templates held in memory and hooks the
 * renderer to the runtime's Draw phase, so that one Frame call both advances and draws. Finish
 * follows each draw so that the time includes the work GL has queued. If no window can be opened,
 * the benchmark is skipped with the reason.
 */
#include <benchmark/benchmark.h>

#include "platform/components.h"
#include "platform/core/assets.h"
#include "platform/core/component_registry.h"
#include "platform/core/runtime.h"
#include "platform/core/templates.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/ui/drawing/canvas_painter.h"
#include "tools/bench/resident_memory.h"

namespace Marbeck {
namespace {

// 12 rows of 7 make 84 balls, each with a shadow of its own.
constexpr int kRows = 12;
constexpr int kColumns = 7;

// Two cameras share the picture: the first clears to the sky and shows layer 0, the second has the
// greater depth and shows the UI layer.
constexpr const char* kStage = R"({"children": [
  {"name": "MainCamera", "position": [0, 6.5, -12], "rotation": [10, 0, 0],
   "Camera": {"clear": "Sky", "layers": [0], "nearClip": 1, "farClip": 600}, "Environment": {"fogRange": [150, 600]}},
  {"Model": {"texture": "white_square", "textureScale": [4, 60], "parts": [
    {"card": [44, 620], "rot": [90, 0, 0], "at": [0, 0, 290], "color": "#565d70", "gloss": 0}]}},
  {"Model": {"parts": [{"card": [600, 620], "rot": [90, 0, 0], "at": [322, 0, 290], "mirror": true, "color": "#6cc04a"}]}},
  {"Camera": {"depth": 1, "layers": ["UI"], "orthographic": true}},
  {"layer": "UI", "Canvas": {}, "children": [
    {"use": "Kit/Pill", "position": [-320, 210], "with": {"icon": "coin_icon", "text": "1250"}},
    {"use": "Kit/Pill", "position": [0, 210], "with": {"icon": "clock", "text": "1:02:35"}},
    {"use": "Kit/Icon", "position": [340, 190], "with": {"sprite": "prop_shield", "size": 72}},
    {"use": "Kit/Icon", "position": [340, 0], "with": {"sprite": "prop_missile", "size": 72}},
    {"use": "Kit/Icon", "position": [-300, -180], "with": {"sprite": "arrow_left", "size": 100}},
    {"use": "Kit/Icon", "position": [300, -180], "with": {"sprite": "arrow_right", "size": 100}}]}]})";

constexpr const char* kBall = R"({"BlobShadow": {"size": 4}, "Model": {"parts": [
  {"sphere": 1.5, "sides": 16, "at": [0, 1.5, 0], "color": "#ef476f"}]}})";

void BuildScene() {
  RegisterPlatformComponents(Service<ComponentRegistry>());
  // The overrides have to be in place before Instantiate asks for them: "templates/Stage" is what
  // "Stage" finds.
  Assets::Override("templates/Stage", kStage);
  Assets::Override("templates/Ball", kBall);
  Templates::Instantiate("Stage");
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // The integer division centres the columns: 7 / 2 is 3, so x runs from -18 to 18 in steps of
      // 6, while z runs from 10 to 120.
      Templates::Instantiate("Ball")->SetPosition({(column - kColumns / 2) * 6, 0, 10 + row * 10});
    }
  }
}

/// About 100 draws and 20,000 triangles under a HUD at 800 x 480, drawn to completion.
void DrawFrame(benchmark::State& state, std::optional<RadialBlur> blur) {
  std::string error;
  const auto window = Window::Open({.offscreen = true}, error);
  if (!window) return state.SkipWithError(error.c_str());
  Runtime runtime;
  BuildScene();
  // Possible only after BuildScene, which creates the main camera.
  Camera::Main()->radialBlur = blur;
  Renderer renderer(*window);
  renderer.SetOverlay(std::make_unique<CanvasPainter>());
  // The handler holds a reference to `renderer`, so no frame may run once that is gone.
  runtime.On(Phase::Draw).Connect([&] {
    renderer.DrawFrame();
    renderer.Finish();
  });
  // An untimed frame of no length, so that whatever the first draw has to set up stays out of the
  // loop.
  runtime.Frame(0);
  for ([[maybe_unused]] auto iteration : state) runtime.Frame(1.0 / 30);
  // Read once after the loop, so these are the renderer's figures as the last frame left them.
  state.counters["draws"] = renderer.stats().draws;
  state.counters["triangles"] = renderer.stats().triangles;
  state.counters["memory_MB"] = ResidentMegabytes();
  state.SetLabel("target: 8 ms or less");
}

/// A window that is cleared and nothing more: what the GL driver itself holds, against which the game's figures stand.
void EmptyFrame(benchmark::State& state) {
  std::string error;
  const auto window = Window::Open({.offscreen = true}, error);
  if (!window) return state.SkipWithError(error.c_str());
  Runtime runtime;
  Renderer renderer(*window);
  for ([[maybe_unused]] auto iteration : state) {
    renderer.DrawFrame();
    renderer.Finish();
  }
  state.counters["memory_MB"] = ResidentMegabytes();
}
BENCHMARK(EmptyFrame)->Unit(benchmark::kMillisecond);

// A GL driver may work on threads of its own: process CPU time includes them, and real time
// decides how many iterations run.
BENCHMARK_CAPTURE(DrawFrame, Plain, std::nullopt)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(DrawFrame, Blurred, RadialBlur{0.17f, 1.3f})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace Marbeck

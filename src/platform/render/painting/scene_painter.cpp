#include "platform/render/painting/scene_painter.h"

#include <GLES3/gl3.h>

#include "platform/render/screen.h"

namespace Marbeck::Platform {
namespace {

constexpr int kTallestSupersampledScreen = 800;
// A box with models among its pictures keeps its target while it is open, and a race soon gives back the lobby's.
constexpr uint64_t kTargetIdleFrames = 300;

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

/// Keeps drawing to the screen pixels that `coverage` touches, in a target `scale` times the screen's size.
void LimitTo(const Bounds& coverage, int scale) {
  const Vec2 half = Service<Screen>().Size() / 2.0f;
  const glm::ivec2 low(glm::floor((Vec2(coverage.min) + 1.0f) * half));
  const glm::ivec2 size = glm::ivec2(glm::ceil((Vec2(coverage.max) + 1.0f) * half)) - low;
  glScissor(low.x * scale, low.y * scale, size.x * scale, size.y * scale);
}

}  // namespace

ScenePainter::ScenePainter(GpuCache& cache, DrawStats& stats, bool frugal)
    : frugal_(frugal), meshes_(cache, stats), quads_(cache, stats), compositor_(stats) {}

void ScenePainter::PaintWorld(const DrawList& list) {
  const Shading shading = frugal_ ? Shading::PerVertex : Shading::PerPixel;
  RenderTarget& target = BindTarget(screenSized_, 1);
  Clear(list.lighting.fogColor);
  glEnable(GL_DEPTH_TEST);
  meshes_.Paint({.list = list, .shading = shading, .isBackdrop = true}, list.backdrops());
  glClear(GL_DEPTH_BUFFER_BIT);
  PaintContents(list, shading);
  glDisable(GL_DEPTH_TEST);

  glDisable(GL_BLEND);
  if (const std::optional<RadialBlur>& blur = list.camera().radialBlur) {
    compositor_.CopyBlurred(target.Finish(), *blur);
  } else if (frugal_) {
    compositor_.CopySmoothed(target.Finish());
  } else {
    compositor_.Copy(target.Finish());
  }
  glEnable(GL_BLEND);
}

// Models shown among the boxes cover little of the screen, so even in software they can be drawn at twice the size.
void ScenePainter::PaintOver(const DrawList& list) {
  if (!list.NeedsDepth()) return PaintContents(list, Shading::PerPixel);
  const int scale = frugal_ && Service<Screen>().height <= kTallestSupersampledScreen ? 2 : 1;
  RenderTarget& target = BindTarget(scale == 2 ? doubleSized_ : screenSized_, scale);
  glEnable(GL_SCISSOR_TEST);
  LimitTo(list.coverage(), scale);
  Clear(Color{0});
  glEnable(GL_DEPTH_TEST);
  PaintContents(list, Shading::PerPixel);
  glDisable(GL_DEPTH_TEST);
  LimitTo(list.coverage(), 1);
  compositor_.Copy(target.Finish());
  glDisable(GL_SCISSOR_TEST);
}

void ScenePainter::PaintContents(const DrawList& list, Shading shading) {
  const MeshPass pass{.list = list, .shading = shading};
  const std::span<const QuadBatch> batches = list.quadBatches();
  const auto floating = std::ranges::find_if(batches, [](const QuadBatch& batch) { return batch.style.floating; });
  meshes_.Paint(pass, list.solids());
  quads_.Paint(list, {batches.begin(), floating});
  meshes_.Paint(pass, list.blended());
  quads_.Paint(list, {floating, batches.end()});
}

void ScenePainter::ReleaseUnused() {
  ++frame_;
  ReleaseIdle(kTargetIdleFrames);
}

void ScenePainter::ReleaseUndrawn() {
  ReleaseIdle(0);
}

void ScenePainter::ReleaseIdle(uint64_t frames) {
  for (Target* target : {&screenSized_, &doubleSized_}) {
    if (target->lastFrame + frames < frame_) target->target.reset();
  }
}

RenderTarget& ScenePainter::BindTarget(Target& target, int scale) {
  const int width = Service<Screen>().width * scale;
  const int height = Service<Screen>().height * scale;
  if (!target.target || !target.target->HasSize(width, height)) {
    target.target.emplace(width, height, frugal_ ? RenderTarget::Kind::WithDepth : RenderTarget::Kind::Multisampled);
  }
  target.lastFrame = frame_;
  target.target->Bind();
  return *target.target;
}

}  // namespace Marbeck::Platform

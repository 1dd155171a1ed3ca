#include "platform/render/painting/scene_painter.h"

#include <GLES3/gl3.h>

#include "platform/render/screen.h"

namespace Marbeck::Platform {
namespace {

constexpr int kTallestSupersampledScreen = 800;
// The target of the models shown among the boxes grows in steps, so that a box that opens doesn't make one every frame.
constexpr int kReachStepPixels = 32;
// A box with models among its pictures keeps its target while it is open, and a race soon gives back the lobby's.
constexpr uint64_t kTargetIdleFrames = 300;

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

glm::ivec2 ScreenSize() {
  return {Service<Screen>().width, Service<Screen>().height};
}

/// The screen pixels that `coverage` touches.
struct PixelArea {
  glm::ivec2 low;
  glm::ivec2 size;
};

PixelArea PixelsOf(const Bounds& coverage) {
  const Vec2 half = Service<Screen>().Size() / 2.0f;
  const glm::ivec2 low(glm::floor((Vec2(coverage.min) + 1.0f) * half));
  return {low, glm::ivec2(glm::ceil((Vec2(coverage.max) + 1.0f) * half)) - low};
}

/// Keeps drawing to the pixels of `area`, in a target `scale` times the screen's size.
void LimitTo(const PixelArea& area, int scale) {
  glScissor(area.low.x * scale, area.low.y * scale, area.size.x * scale, area.size.y * scale);
}

/// How far from the screen's lower left corner `area` reaches, in steps, and within the screen.
glm::ivec2 ReachOf(const PixelArea& area) {
  const glm::ivec2 reach = (area.low + area.size + kReachStepPixels - 1) / kReachStepPixels * kReachStepPixels;
  return glm::clamp(reach, glm::ivec2(1), ScreenSize());
}

}  // namespace

ScenePainter::ScenePainter(GpuCache& cache, DrawStats& stats, bool frugal)
    : frugal_(frugal), meshes_(cache, stats), quads_(cache, stats), compositor_(stats) {}

void ScenePainter::PaintWorld(const DrawList& list) {
  const Shading shading = frugal_ ? Shading::PerVertex : Shading::PerPixel;
  RenderTarget& target = BindTarget(screenSized_, ScreenSize());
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
// That target reaches only as far as they do from the screen's lower left corner, and is drawn into through the view
// of the whole doubled screen, so that every model lands on the very pixels it would in a target of that size.
void ScenePainter::PaintOver(const DrawList& list) {
  if (!list.NeedsDepth()) return PaintContents(list, Shading::PerPixel);
  const int scale = frugal_ && Service<Screen>().height <= kTallestSupersampledScreen ? 2 : 1;
  const PixelArea area = PixelsOf(list.coverage());
  RenderTarget& target =
      scale == 2 ? BindTarget(doubleSized_, ReachOf(area) * scale) : BindTarget(screenSized_, ScreenSize());
  glViewport(0, 0, Service<Screen>().width * scale, Service<Screen>().height * scale);
  glEnable(GL_SCISSOR_TEST);
  LimitTo(area, scale);
  Clear(Color{0});
  glEnable(GL_DEPTH_TEST);
  PaintContents(list, Shading::PerPixel);
  glDisable(GL_DEPTH_TEST);
  LimitTo(area, 1);
  Texture& picture = target.Finish();
  compositor_.Copy(picture, glm::ivec2(picture.width(), picture.height()) / scale);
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

int ScenePainter::TargetPixels() const {
  int pixels = 0;
  for (const Target* target : {&screenSized_, &doubleSized_}) {
    if (target->target) pixels += target->target->Width() * target->target->Height();
  }
  return pixels;
}

// The doubled target is kept while it holds what is asked of it, and the other one while it has the screen's size.
RenderTarget& ScenePainter::BindTarget(Target& target, glm::ivec2 size) {
  const bool isDoubled = &target == &doubleSized_;
  const bool fits =
      target.target && (isDoubled ? target.target->Holds(size.x, size.y) : target.target->HasSize(size.x, size.y));
  if (!fits) {
    target.target.emplace(size.x, size.y, frugal_ ? RenderTarget::Kind::WithDepth : RenderTarget::Kind::Multisampled);
  }
  target.lastFrame = frame_;
  target.target->Bind();
  return *target.target;
}

}  // namespace Marbeck::Platform

#include "platform/render/renderer.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include "platform/core/scene.h"
#include "platform/core/unused_assets.h"
#include "platform/render/camera_overlay.h"
#include "platform/render/geometry/shapes.h"
#include "platform/render/painting/gpu_cache.h"
#include "platform/render/painting/scene_painter.h"
#include "platform/render/window.h"

namespace Marbeck::Platform {
namespace {

/// Three seconds at thirty frames a second: a tile that turns out of sight in a bend keeps its detail for its return.
constexpr int kGeometryIdleFrames = 90;

void ClearScreen(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void BeginDrawing() {
  BindScreen();
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

}  // namespace

Renderer::Renderer(Window& window, RenderQuality quality) {
  const bool frugal =
      quality == RenderQuality::BestForDevice ? window.Gpu().isSoftware : quality == RenderQuality::Frugal;
  cache_ = std::make_unique<GpuCache>(frugal ? TextureFilter::NearestMipmap : TextureFilter::BlendedMipmaps);
  painter_ = std::make_unique<ScenePainter>(*cache_, stats_, frugal);
  UnusedAssets::Unloading().Connect(this, [this] { isUnloading_ = true; });
}

Renderer::~Renderer() = default;

void Renderer::SetOverlay(std::unique_ptr<CameraOverlay> overlay) {
  overlay_ = std::move(overlay);
}

void Renderer::WarmUp() {
  SceneObject& stage = Scene::CreateDormant("WarmUp", nullptr);
  Camera& camera = stage.Add<Camera>();
  camera.cullingMask = kNoLayers;
  DrawList list(camera);
  const SharedGeometry card = Geometry::FromMesh(Shapes::Card(Vec2{1}));
  const std::array<Material, 3> materials{{{}, {.color = Color{0.5f}}, {.blend = Blend::Alpha}}};
  for (const Material& material : materials) list.AddModel(*card, Compose(kForward, kNoRotation, kOne), material);
  list.AddQuad({}, {kForward, kRight, kUp, kWhite});

  BeginDrawing();
  painter_->PaintOver(list);
  painter_->PaintWorld(list);
  camera.radialBlur.emplace();
  painter_->PaintWorld(list);
  stage.Destroy();
}

void Renderer::DrawFrame() {
  stats_ = {};
  Geometry::ReleaseIdleLevels(kGeometryIdleFrames);
  cache_->ReleaseUnused();
  painter_->ReleaseUnused();
  // A new scene draws nothing of the old one, which would otherwise hold its pictures while the new one loads its own.
  if (std::exchange(drawnScene_, Scene::LoadCount()) != Scene::LoadCount()) ReleaseUndrawn();
  const std::vector<Camera*> cameras = Camera::All();
  if (overlay_) overlay_->BeginFrame(*this);
  BeginDrawing();
  if (cameras.empty() || cameras.front()->clear == CameraClear::Nothing) ClearScreen(kBlack);
  for (const Camera* camera : cameras) DrawCamera(*camera);
  if (overlay_) overlay_->EndFrame(*this);
  if (std::exchange(isUnloading_, false)) ReleaseUndrawn();
}

// What a scene or a race's world leaves behind is scattered through the heap, which gives back only what is free at
// its top unless it is asked to.
void Renderer::ReleaseUndrawn() {
  Geometry::ReleaseIdleLevels(0);
  cache_->ReleaseUndrawn();
  painter_->ReleaseUndrawn();
  malloc_trim(0);
}

// Canvases go over a world, but under the models and particles that are shown among them.
void Renderer::DrawCamera(const Camera& camera) {
  const DrawList list(camera);
  if (camera.clear == CameraClear::Sky) painter_->PaintWorld(list);
  if (camera.clear == CameraClear::Color) ClearScreen(camera.backgroundColor);
  if (overlay_) overlay_->Draw(camera, *this);
  if (camera.clear != CameraClear::Sky) painter_->PaintOver(list);
}

void Renderer::Finish() {
  glFinish();
}

Bitmap Renderer::ReadPixels() const {
  const Screen& screen = Service<Screen>();
  Bitmap picture = Bitmap::Filled(screen.width, screen.height, Pixel{0});
  glReadPixels(0, 0, screen.width, screen.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  picture.FlipVertically();
  for (Pixel& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

int Renderer::HeldTargetPixels() const {
  return painter_->TargetPixels();
}

std::size_t Renderer::HeldPictures() const {
  return cache_->TextureCount();
}

std::size_t Renderer::HeldPicturePixels() const {
  return cache_->TexturePixels();
}

const Texture& Renderer::TextureOf(const Sprite& sprite, float unitsPerPixel) {
  return cache_->TextureOf(sprite, TextureWrap::Clamp, unitsPerPixel);
}

}  // namespace Marbeck::Platform

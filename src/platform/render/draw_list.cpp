/*
 * Gathers, culls and sorts what one camera sees, all within the constructor. Each visual on the
 * camera's layers calls back into the Add methods, which drop what is out of view, choose meshes
 * by their size on screen and file them as backdrops, solids, blended meshes or quads. The batched
 * models are merged after that, and sorting comes last. Draws only point at their materials and
 * sprites, which have to outlive the list.
 */
#include "platform/render/draw_list.h"

#include <tuple>

#include "platform/render/camera.h"
#include "platform/render/insertion_sort.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/visual.h"

namespace Marbeck::Platform {
namespace {

constexpr float kBackdropNearClip = 10;
constexpr float kBackdropDetailDistance = 1000;
constexpr float kShowpieceFineness = 2.5f;  // models shown among the boxes are few, and looked at closely
const Material kBatchMaterial;

float PixelsPerUnit(const Camera& camera) {
  // With perspective, the projection's y scale is 1 / tan of half the angle: 60 degrees on a
  // screen 1000 pixels high gives 1.732 * 500 = 866 pixels per unit at distance one.
  const float onScreen = camera.Projection()[1][1] * Service<Screen>().Size().y / 2;
  return camera.clear == CameraClear::Sky ? onScreen : onScreen * kShowpieceFineness;
}

}  // namespace

// The frustums are built from the matrices, so the matrices must stay declared before them in the
// class.
DrawList::DrawList(const Camera& camera)
    : camera_(camera),
      cameraPose_(Compose(camera.Object().Position(), camera.Object().Rotation(), kOne)),
      viewProjection_(camera.ViewProjection()),
      backdropViewProjection_(camera.Projection(kBackdropNearClip, kBackdropRange) * camera.View()),
      frustum_(viewProjection_),
      backdropFrustum_(backdropViewProjection_),
      pixelsPerUnit_(PixelsPerUnit(camera)) {
  // Turns only the default light with the camera. It must come before the loop, where an
  // environment may replace the lighting with a sun fixed in the world.
  lighting.sunDirection = camera.Object().Rotation() * lighting.sunDirection;
  for (Visual* visual : Visual::AllActive()) {
    if (camera.Sees(visual->Object().Layer())) visual->Submit(*this);
  }
  CloseBatch();
  Sort();
}

void DrawList::AddModel(const Geometry& geometry, const Mat4& world, const Material& material, int sortingOrder,
                        float drawDistance, float detail) {
  const Bounds bounds = geometry.bounds().Transformed(world);
  if (material.color.a <= 0 || !frustum_.Touches(bounds)) return;
  const float distance = bounds.DistanceTo(Eye());
  if (drawDistance > 0 && distance > drawDistance) return;
  MeshDraw draw = Prepare(geometry, world, material, sortingOrder, distance, detail);
  if (draw.mesh->indices.empty()) return;
  // Solids sort by the nearest point of their box, the others by the depth of its centre along the
  // view.
  draw.distance = material.IsSolid() ? distance : glm::dot(bounds.Center() - Eye(), Forward());
  (material.IsSolid() ? solids_ : blended_).push_back(std::move(draw));
  Cover(bounds);
}

void DrawList::AddToBatch(const Geometry& geometry, const Mat4& world, float drawDistance) {
  const Bounds bounds = geometry.bounds().Transformed(world);
  const float distance = bounds.DistanceTo(Eye());
  if ((drawDistance > 0 && distance > drawDistance) || !frustum_.Touches(bounds)) return;
  // The merged draw keeps an identity world matrix, so each mesh goes in with its own.
  batch_.AddMesh(*Prepare(geometry, world, kBatchMaterial, 0, distance).mesh, world);
  Cover(bounds);
}

void DrawList::CloseBatch() {
  auto mesh = std::make_shared<const Mesh>(batch_.Build());
  if (!mesh->indices.empty()) solids_.push_back({.mesh = std::move(mesh), .material = &kBatchMaterial});
}

void DrawList::AddBackdrop(const Geometry& geometry, const Mat4& world, const Material& material, int sortingOrder) {
  Mat4 carried = world;
  // Makes the translation relative to the eye, while the rotation stays fixed in the world.
  carried[3] += Vec4(Eye(), 0);
  if (!backdropFrustum_.Touches(geometry.bounds().Transformed(carried))) return;
  backdrops_.push_back(Prepare(geometry, carried, material, sortingOrder, kBackdropDetailDistance));
}

void DrawList::AddQuad(const QuadStyle& style, const Quad& quad) {
  // Half the size of the box round the rectangle: arms (1, 1, 0) and (-1, 1, 0) give (2, 2, 0).
  const Vec3 extents = glm::abs(quad.right) + glm::abs(quad.up);
  const Bounds bounds{quad.center - extents, quad.center + extents};
  if (quad.color.a <= 0 || !frustum_.Touches(bounds)) return;
  auto batch = std::ranges::find(quadBatches_, style, &QuadBatch::style);
  if (batch == quadBatches_.end()) batch = quadBatches_.insert(batch, {.style = style});
  batch->quads.push_back(quad);
  Cover(bounds);
}

Vec3 DrawList::SightLineTo(Vec3 point) const {
  return camera_.orthographic ? Forward() : Normalized(point - Eye());
}

bool DrawList::NeedsDepth() const {
  return !solids_.empty() ||
         std::ranges::any_of(blended_, [](const MeshDraw& draw) { return draw.material->blend == Blend::Opaque; });
}

MeshDraw DrawList::Prepare(const Geometry& geometry, const Mat4& world, const Material& material, int sortingOrder,
                           float distance, float detail) const {
  // Clamped to the near plane because the distance is 0 when the eye is inside the box. With 866
  // pixels per unit, scale 2 at distance 10 asks for a mesh at 173 pixels per unit.
  const float shrinking = camera_.orthographic ? 1 : std::max(distance, camera_.nearClip);
  return {.mesh = geometry.MeshFor(detail * pixelsPerUnit_ * LargestScale(world) / shrinking),
          .world = world,
          .material = &material,
          .texture = material.texture.empty() ? nullptr : Service<Sprites>().Find(material.texture),
          .sortingOrder = sortingOrder};
}

void DrawList::Cover(const Bounds& bounds) {
  if (camera_.clear == CameraClear::Sky) return;  // it fills the screen anyway
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the number pick min or max per axis: corner 5 takes max x, min y and max
    // z.
    const Vec3 point = glm::mix(bounds.min, bounds.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
    const Vec4 clip = viewProjection_ * Vec4(point, 1);
    // A corner level with or behind the eye has no usable projection, so the whole view counts as
    // covered.
    if (clip.w <= 0) return coverage_.Include({-kOne, kOne});
    coverage_.Include(glm::clamp(Vec3(clip) / clip.w, -kOne, kOne));
  }
}

void DrawList::Sort() {
  InsertionSort(backdrops_,
                [](const MeshDraw& draw) { return std::pair(!draw.material->IsSolid(), draw.sortingOrder); });
  // Near to far, so that hidden pixels are never shaded; untextured first, since those are the cheap ones to cover.
  std::ranges::sort(solids_, {},
                    [](const MeshDraw& draw) { return std::pair(draw.texture != nullptr, draw.distance); });
  // The distance is negated to put far before near within one sorting order.
  InsertionSort(blended_, [](const MeshDraw& draw) {
    return std::tuple(draw.material->blend != Blend::Opaque, draw.sortingOrder, -draw.distance);
  });
  InsertionSort(quadBatches_, [](const QuadBatch& batch) {
    return std::tuple(batch.style.floating, batch.style.sortingOrder, batch.style.additive);
  });
}

}  // namespace Marbeck::Platform

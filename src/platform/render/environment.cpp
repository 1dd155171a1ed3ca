/*
 * Gives sky cameras their backdrop and light. On submission to such a camera it builds the sky
 * dome if there is none yet, adds it as a backdrop and overwrites the list's lighting; for other
 * cameras it does nothing.
 */
#include "platform/render/environment.h"

#include <limits>

#include "platform/core/fields.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/geometry/mesh_builder.h"

namespace Marbeck::Platform {
namespace {

// 5700 units: the dome is centred on the eye, so it stays within the backdrops' far plane in every
// direction.
constexpr float kDomeRadius = DrawList::kBackdropRange * 0.95f;
constexpr int kDomeSides = 16;
constexpr int kAfterOtherBackdrops = std::numeric_limits<int>::max();

/// The upper half of a sphere, seen from inside. A chase camera sees little above 25 degrees, so the colours lie low.
Mesh MakeDome(Color horizon, Color middle, Color top) {
  const std::array<std::pair<float, Color>, 5> rings{
      {{0, horizon}, {3, Lerp(horizon, middle, 0.4f)}, {10, middle}, {28, top}, {90, top}}};
  MeshBuilder builder;
  // One column more than there are sides: columns 0 and 16 coincide at 0 and 360 degrees and close
  // the ring.
  builder.AddGrid(rings.size(), kDomeSides + 1, [&](int row, int column) {
    const auto& [elevation, color] = rings[static_cast<size_t>(row)];
    const Vec3 direction = Euler(-elevation, 360.0f * static_cast<float>(column) / kDomeSides, 0) * kForward;
    return Vertex{.position = direction * kDomeRadius, .normal = -direction, .color = color};
  });
  return builder.Build();
}

}  // namespace

void Environment::Describe(Fields& fields) {
  fields("skyTop", skyTop_);
  fields("skyMiddle", skyMiddle_);
  fields("fogColor", lighting.fogColor);
  fields("fogRange", lighting.fogRange);
  if (lighting.fogRange && lighting.fogRange->x >= lighting.fogRange->y) fields.Reject("must rise");
  fields("sunDirection", lighting.sunDirection);
  fields("sunColor", lighting.sunColor);
  fields("skyLight", lighting.skyLight);
  fields("groundLight", lighting.groundLight);
  fields("rimColor", lighting.rimColor);
}

void Environment::Submit(DrawList& list) {
  if (list.camera().clear != CameraClear::Sky) return;
  // The colours are baked into the vertices here, so later changes to them don't reach the dome.
  if (!dome_) dome_ = Geometry::FromMesh(MakeDome(lighting.fogColor, skyMiddle_, skyTop_));
  list.AddBackdrop(*dome_, Mat4{1}, domeMaterial_, kAfterOtherBackdrops);
  list.lighting = lighting;
}

}  // namespace Marbeck::Platform

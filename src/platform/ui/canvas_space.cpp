/*
 * Converts between window pixels, the shared canvas plane and the local space of objects. Window y
 * runs down and canvas y runs up, hence the flip in both window conversions.
 */
#include "platform/ui/canvas_space.h"

#include <glm/matrix.hpp>

#include "platform/core/scene_object.h"
#include "platform/core/service.h"
#include "platform/render/screen.h"

namespace Marbeck::Platform {
namespace {

constexpr Vec2 kFlipY{1, -1};

Vec2 ScreenSize() {
  // At least one pixel a side, which keeps the divisions below from meeting zero.
  return glm::max(Service<Screen>().Size(), 1.0f);
}

float PixelsPerUnit(Vec2 reference = kReferenceResolution) {
  const Vec2 ratio = ScreenSize() / reference;
  // The smaller ratio keeps the whole reference in view. 1920x1080 gives 2.4 and 2.25, so the
  // canvas is about 853x480.
  return std::min(ratio.x, ratio.y);
}

}  // namespace

Vec2 CanvasSize(Vec2 reference) {
  return ScreenSize() / PixelsPerUnit(reference);
}

Vec2 WindowToCanvas(Vec2 pixel) {
  return (pixel - ScreenSize() / 2.0f) * kFlipY / PixelsPerUnit();
}

Vec2 CanvasToWindow(Vec2 point) {
  return point * PixelsPerUnit() * kFlipY + ScreenSize() / 2.0f;
}

Affine LocalToCanvas(const SceneObject& object) {
  const Mat4& world = object.WorldMatrix();
  return {Vec2(world[0]), Vec2(world[1]), Vec2(world[3])};
}

Vec2 CanvasToLocal(const SceneObject& object, Vec2 point) {
  const Affine toCanvas = LocalToCanvas(object);
  return glm::inverse(glm::mat2(toCanvas)) * (point - toCanvas[2]);
}

Area MapArea(const Affine& mapping, const Area& area) {
  // The absolute axes add up to the extent after turning or mirroring: 100x20 turned by 90 degrees
  // becomes 20x100.
  const Vec2 size = glm::abs(mapping[0]) * area.Size().x + glm::abs(mapping[1]) * area.Size().y;
  return Area::Around(mapping * Vec3(area.Center(), 1), size);
}

}  // namespace Marbeck::Platform

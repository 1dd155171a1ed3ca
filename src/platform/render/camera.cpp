/*
 * Turns a camera's settings and its object's pose into matrices, and converts points between world
 * and screen. The projection and both conversions share HalfView, so they agree on what is seen,
 * also when minAspect widens it. The matrices are worked out anew on each call, from the current
 * pose and screen shape.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "platform/core/fields.h"
#include "platform/render/insertion_sort.h"
#include "platform/render/screen.h"

namespace Marbeck::Platform {
namespace {

constexpr std::string_view kMainCamera = "MainCamera";

/// Reads a list of layers, each a name or a number.
std::optional<LayerMask> ReadMask(const Json& layers) {
  if (!layers.IsArray()) return std::nullopt;
  LayerMask mask = kNoLayers;
  for (const Json& entry : layers.Items()) {
    // An unknown name becomes -1, and one layer out of range rejects the whole list. An empty list
    // is valid and sees nothing.
    const int layer = entry.IsString() ? FindLayer(entry.AsString()).value_or(-1) : entry.AsInt(-1);
    if (layer < 0 || layer >= kLayerCount) return std::nullopt;
    mask |= MaskOf(layer);
  }
  return mask;
}

}  // namespace

void Camera::Describe(Fields& fields) {
  fields("depth", depth);
  fields("layers", layers_);
  if (layers_) {
    const std::optional<LayerMask> mask = ReadMask(*layers_);
    if (!mask) fields.Reject("must be a list of layers");
    // A rejected list falls back to all layers; without a list the mask keeps its value.
    cullingMask = mask.value_or(kAllLayers);
  }
  fields("clear", clear);
  fields("backgroundColor", backgroundColor);
  fields("orthographic", orthographic);
  fields("fieldOfView", fieldOfView);
  fields("orthographicSize", orthographicSize);
  fields("minAspect", minAspect);
  fields("nearClip", nearClip);
  fields("farClip", farClip);
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = AllActive();
  InsertionSort(cameras, [](const Camera* camera) { return camera->depth; });
  return cameras;
}

Camera* Camera::Main() {
  for (Camera* camera : AllActive()) {
    if (camera->Name() == kMainCamera || camera->Object().Tag() == kMainCamera) return camera;
  }
  return nullptr;
}

Mat4 Camera::View() const {
  // The object's scale is left out, so that it doesn't distort the picture.
  return glm::inverse(Compose(Object().Position(), Object().Rotation(), kOne));
}

Vec2 Camera::HalfView() const {
  const float aspect = Service<Screen>().Aspect();
  const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) / 2);
  // At aspect 1 with minAspect 2 both halves double, which makes the half width 2 * halfHeight,
  // the same as at aspect 2.
  return Vec2(aspect, 1) * halfHeight * std::max(1.0f, minAspect / aspect);
}

Mat4 Camera::Projection(float nearPlane, float farPlane) const {
  const Vec2 half = HalfView();
  if (orthographic) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
  // The arctangent undoes HalfView's tangent, so the angle includes any widening.
  return glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, nearPlane, farPlane);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 seen(View() * Vec4(world, 1));
  // A point in the camera's own plane has no projection and would divide by zero.
  if (!orthographic && seen.z == 0) return kZero;
  const Vec2 fromCenter = Vec2(seen) / (HalfView() * (orthographic ? 1 : seen.z));
  return {(fromCenter + 1.0f) / 2.0f * Service<Screen>().Size(), seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec2 fromCenter = Vec2(screen) / Service<Screen>().Size() * 2.0f - 1.0f;
  const Vec3 seen(fromCenter * HalfView() * (orthographic ? 1 : screen.z), screen.z);
  return Object().Position() + Object().Rotation() * seen;
}

}  // namespace Marbeck::Platform

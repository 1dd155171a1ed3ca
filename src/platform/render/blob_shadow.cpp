#include "platform/render/blob_shadow.h"

#include "platform/core/fields.h"
#include "platform/render/draw_list.h"

namespace Marbeck::Platform {
namespace {

// The height of the object's unit up vector at which the shadow is gone, and at which it is whole.
constexpr float kTumbling = 0.75f;
constexpr float kUpright = 0.92f;

}  // namespace

void BlobShadow::Describe(Fields& fields) {
  fields("size", size);
  fields("offset", offset);
  fields("color", color);
}

void BlobShadow::Submit(DrawList& list) {
  const Mat4& world = Object().WorldMatrix();
  const float strength = InverseLerp(kTumbling, kUpright, Normalized(world[1]).y);
  list.AddQuad({.floating = false}, {.center = Object().TransformPoint(offset),
                                     .right = Vec3(world[0]) * size.x / 2.0f,
                                     .up = Vec3(world[2]) * size.y / 2.0f,
                                     .color = Color(Vec3(color), color.a * strength)});
}

}  // namespace Marbeck::Platform

#pragma once

#include <glm/mat3x2.hpp>

#include "platform/core/math.h"
#include "platform/ui/area.h"

// The plane that all canvases lie in: the world's x and y in reference pixels, with the origin mid-screen.
namespace Marbeck::Platform {

inline constexpr Vec2 kReferenceResolution{800, 480};

/// The screen in reference pixels: the reference resolution, expanded along one side to the screen's shape.
Vec2 CanvasSize(Vec2 reference = kReferenceResolution);
/// Window pixels count from the top left corner.
Vec2 WindowToCanvas(Vec2 pixel);
Vec2 CanvasToWindow(Vec2 point);

/// A mapping from one flat space to another.
using Affine = glm::mat3x2;

Affine LocalToCanvas(const SceneObject& object);
/// Not a number when the object is scaled to nothing.
Vec2 CanvasToLocal(const SceneObject& object, Vec2 point);
/// The upright rectangle around `area` once it is mapped.
Area MapArea(const Affine& mapping, const Area& area);

/// One of nine places in a rectangle.
enum class Align { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// From (0, 0) for the bottom left to (1, 1) for the top right.
constexpr Vec2 ToFraction(Align align) {
  return Vec2(static_cast<int>(align) % 3, static_cast<int>(align) / 3) / 2.0f;
}

}  // namespace Marbeck::Platform

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace Marbeck::Platform {

/// Decides into how many straight pieces a curve is cut, so that it strays from its true line by under a pixel.
struct Fineness {
  float pixelsPerUnit = 1;
  int fixedSides = 0;  // round a full circle; 0 leaves it to the size

  int Sides(float radius) const;
  /// For a quarter circle; 0 when the rounding is too small to see.
  int CornerSteps(float radius) const;
};

/// A point on a flat outline. A sharp corner is two of them, with the normals of the two sides.
struct OutlinePoint {
  Vec2 position{0};
  Vec2 normal{0};
  Vec2 miter{0};  // moves the point so that both its sides move outwards by one unit
};

using Outline = std::vector<OutlinePoint>;

enum class Ends { Open, Joined };

/// A smooth curve through `points`, whose fourth coordinate is carried along.
std::vector<Vec4> SmoothCurve(const std::vector<Vec4>& points, Ends ends, Fineness fineness);
std::vector<Vec2> SmoothCurve(const std::vector<Vec2>& points, Ends ends, Fineness fineness);

/// Gives normals to the right of the direction of travel, blended over gentle bends and split at sharp ones.
Outline TraceOutline(const std::vector<Vec2>& points, Ends ends);
/// Appends a circular arc running anticlockwise; angles are in degrees from the x axis.
void AppendArc(Outline& outline, Vec2 center, float radius, float fromDegrees, float toDegrees, int steps);

std::vector<Vec2> Anticlockwise(std::vector<Vec2> polygon);
/// Cuts an anticlockwise polygon, which may be concave, into triangles.
std::vector<std::array<uint32_t, 3>> Triangulate(const std::vector<Vec2>& polygon);

}  // namespace Marbeck::Platform

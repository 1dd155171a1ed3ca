/*
 * Turns control points into smooth curves, outlines with normals, and triangles, with the number
 * of curve steps and circle sides chosen by size on screen. Points from SmoothCurve can go on to
 * TraceOutline, which adds normals and miters, and Triangulate fills a polygon that Anticlockwise
 * has put in order. At the ends, joined points wrap round, while open ones repeat the first or
 * last.
 */
#include "platform/render/geometry/curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace Marbeck::Platform {
namespace {

constexpr float kTolerancePixels = 0.55f;
constexpr int kFewestSides = 4;
constexpr int kMostSides = 48;
constexpr int kMostCurveSteps = 8;
constexpr float kSmallestRoundingPixels = 1.2f;
constexpr float kSharpCornerCosine = 0.75f;  // about 41 degrees
constexpr float kShortestMiterCosine = 0.25f;

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

Vec2 RightOf(Vec2 from, Vec2 to) {
  return glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

Vec4 CatmullRom(Vec4 a, Vec4 b, Vec4 c, Vec4 d, float t) {
  return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

template <typename Point>
Point Neighbour(const std::vector<Point>& points, int index, Ends ends) {
  const int count = static_cast<int>(points.size());
  return points[static_cast<size_t>(ends == Ends::Joined ? (index + count) % count : std::clamp(index, 0, count - 1))];
}

bool IsEar(const std::vector<Vec2>& polygon, const std::vector<uint32_t>& left, const std::array<uint32_t, 3>& ear) {
  const Vec2 a = polygon[ear[0]];
  const Vec2 b = polygon[ear[1]];
  const Vec2 c = polygon[ear[2]];
  if (Cross(b - a, c - b) <= 0) return false;
  return std::ranges::none_of(left, [&](uint32_t index) {
    const Vec2 p = polygon[index];
    if (p == a || p == b || p == c) return false;
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
  });
}

}  // namespace

int Fineness::Sides(float radius) const {
  if (fixedSides > 0) return fixedSides;
  // A side of an n-sided polygon strays from its circle by about r * pi * pi / (2 * n * n), solved
  // here for n at 0.55 pixels. Radius 1 at 100 pixels per unit gives 29.95, rounded up to an even
  // 30.
  const float ideal = std::numbers::pi_v<float> * std::sqrt(std::abs(radius) * pixelsPerUnit / (2 * kTolerancePixels));
  return std::clamp(2 * static_cast<int>(std::ceil(ideal / 2)), kFewestSides, kMostSides);
}

int Fineness::CornerSteps(float radius) const {
  if (radius * pixelsPerUnit < kSmallestRoundingPixels) return 0;
  // A quarter of the full circle, so 30 / 4 = 7 for a radius of 100 pixels. The new Fineness
  // leaves out fixedSides, which would otherwise override the size.
  return std::max(1, Fineness{.pixelsPerUnit = pixelsPerUnit}.Sides(radius) / 4);
}

std::vector<Vec4> SmoothCurve(const std::vector<Vec4>& points, Ends ends, Fineness fineness) {
  const int spans = static_cast<int>(points.size()) - (ends == Ends::Open ? 1 : 0);
  std::vector<Vec4> curve;
  for (int i = 0; i < spans; ++i) {
    const auto at = [&](float t) {
      return CatmullRom(Neighbour(points, i - 1, ends), Neighbour(points, i, ends), Neighbour(points, i + 1, ends),
                        Neighbour(points, i + 2, ends), t);
    };
    // Measured off the middle, where an S-shaped span can cross its chord and would look straight.
    const float bulge = std::max(glm::distance(at(0.3f), glm::mix(at(0), at(1), 0.3f)),
                                 glm::distance(at(0.7f), glm::mix(at(0), at(1), 0.7f)));
    // The error falls with the square of the steps, hence the root: a bulge of 0.04 at 100 pixels
    // per unit gives sqrt(4 / 0.55) = 2.7, so 3 steps.
    const float ideal = std::ceil(std::sqrt(bulge * fineness.pixelsPerUnit / kTolerancePixels));
    const int steps = std::clamp(static_cast<int>(ideal), 1, kMostCurveSteps);
    for (int step = 0; step < steps; ++step) curve.push_back(at(static_cast<float>(step) / static_cast<float>(steps)));
  }
  // Each span leaves out its end point because the next one starts there. An open curve has no
  // next span, and needs at least one point.
  if (ends == Ends::Open) curve.push_back(points.back());
  return curve;
}

std::vector<Vec2> SmoothCurve(const std::vector<Vec2>& points, Ends ends, Fineness fineness) {
  std::vector<Vec4> wide;
  for (const Vec2& point : points) wide.emplace_back(point, 0, 0);
  std::vector<Vec2> curve;
  for (const Vec4& point : SmoothCurve(wide, ends, fineness)) curve.emplace_back(point);
  return curve;
}

Outline TraceOutline(const std::vector<Vec2>& points, Ends ends) {
  Outline outline;
  for (int i = 0; i < static_cast<int>(points.size()); ++i) {
    const Vec2 previous = Neighbour(points, i - 1, ends);
    const Vec2 here = Neighbour(points, i, ends);
    const Vec2 next = Neighbour(points, i + 1, ends);
    if (previous == here && here == next) continue;
    const Vec2 before = previous != here ? RightOf(previous, here) : RightOf(here, next);
    const Vec2 after = next != here ? RightOf(here, next) : before;
    const float cosine = glm::dot(before, after);
    // Long enough to keep both edges at unit distance: 1.41 at a right angle. The lower limit on
    // the divisor keeps hairpins from shooting out, with a length of 2.83 at most.
    const Vec2 miter = (before + after) / std::max(1 + cosine, kShortestMiterCosine);
    if (cosine > kSharpCornerCosine) {
      outline.push_back({here, glm::normalize(before + after), miter});
    } else {
      // Two points in one place give each edge its own normal, while the shared miter moves both
      // alike.
      outline.insert(outline.end(), {{here, before, miter}, {here, after, miter}});
    }
  }
  return outline;
}

void AppendArc(Outline& outline, Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
  // Both ends are included, making steps + 1 points. The count must be at least 1, as it is the
  // divisor.
  for (int step = 0; step <= steps; ++step) {
    const float angle =
        glm::radians(std::lerp(fromDegrees, toDegrees, static_cast<float>(step) / static_cast<float>(steps)));
    const Vec2 normal(std::cos(angle), std::sin(angle));
    outline.push_back({center + normal * radius, normal, normal});
  }
}

std::vector<Vec2> Anticlockwise(std::vector<Vec2> polygon) {
  float area = 0;
  for (size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  if (area < 0) std::ranges::reverse(polygon);
  return polygon;
}

// Cuts off one ear at a time, so n corners give n - 2 triangles. The polygon must run
// anticlockwise, since IsEar takes a left turn for an outward corner.
std::vector<std::array<uint32_t, 3>> Triangulate(const std::vector<Vec2>& polygon) {
  std::vector<uint32_t> left(polygon.size());
  std::iota(left.begin(), left.end(), 0u);
  std::vector<std::array<uint32_t, 3>> triangles;
  const auto cornerAt = [&](size_t i) {
    return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
  };
  while (left.size() >= 3) {
    size_t tip = 0;
    // An outline that crosses itself may have no ear; its last corner is cut off then, so that this ends.
    while (tip + 1 < left.size() && !IsEar(polygon, left, cornerAt(tip))) ++tip;
    triangles.push_back(cornerAt(tip));
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
  }
  return triangles;
}

}  // namespace Marbeck::Platform

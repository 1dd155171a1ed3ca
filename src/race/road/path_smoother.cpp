/*
 * Samples a smooth curve through the given points. GetSmoothPath first adds an extra point at each
 * end, because each curve section needs a neighbour on both sides, and then steps evenly through
 * Interp from 0 to 1.
 */
#include "race/road/path_smoother.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Marbeck::ScriptsGameScene::PathSmoother {
namespace {

constexpr int kSamplesPerPoint = 100;
constexpr float kCoincidentDistanceSquared = 1e-10f;

}  // namespace

std::vector<glm::vec3> GetSmoothPath(std::span<const glm::vec3> points) {
  if (points.size() < 2) return {};
  const std::vector<glm::vec3> controlPoints = PathControlPointGenerator(points);
  // 4 points give 400 steps and so 401 samples, both ends included.
  const int samples = static_cast<int>(points.size()) * kSamplesPerPoint;
  std::vector<glm::vec3> path;
  for (int i = 0; i <= samples; ++i) {
    path.push_back(Interp(controlPoints, static_cast<float>(i) / static_cast<float>(samples)));
  }
  return path;
}

// Needs at least two points, as it reads the second and the last but one.
std::vector<glm::vec3> PathControlPointGenerator(std::span<const glm::vec3> points) {
  const glm::vec3 second = points[1];
  const glm::vec3 lastButOne = points[points.size() - 2];
  const glm::vec3 seam = points.back() - points.front();
  const bool isLoop = glm::dot(seam, seam) < kCoincidentDistanceSquared;

  // An open path that begins 0, 10 gets 2 * 0 - 10 = -10 in front. A loop repeats its first point
  // at the end, so the neighbour across the seam is the last but one.
  std::vector<glm::vec3> controlPoints{isLoop ? lastButOne : 2.0f * points.front() - second};
  controlPoints.insert(controlPoints.end(), points.begin(), points.end());
  controlPoints.push_back(isLoop ? second : 2.0f * points.back() - lastButOne);
  return controlPoints;
}

glm::vec3 Interp(std::span<const glm::vec3> controlPoints, float t) {
  const int sections = static_cast<int>(controlPoints.size()) - 3;
  const float along = t * static_cast<float>(sections);
  // At `t` = 1, `along` equals `sections`; the clamp keeps the last section with `u` = 1, which
  // gives its end point `c`. Without it the reads below would run past the end.
  const int section = std::min(static_cast<int>(along), sections - 1);
  const float u = along - static_cast<float>(section);
  const glm::vec3 a = controlPoints[section];
  const glm::vec3 b = controlPoints[section + 1];
  const glm::vec3 c = controlPoints[section + 2];
  const glm::vec3 d = controlPoints[section + 3];
  return 0.5f * ((-a + 3.0f * b - 3.0f * c + d) * (u * u * u) + (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) +
                 (c - a) * u + 2.0f * b);
}

}  // namespace Marbeck::ScriptsGameScene::PathSmoother

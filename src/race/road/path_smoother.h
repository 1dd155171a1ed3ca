#pragma once

#include <glm/vec3.hpp>
#include <span>
#include <vector>

/// Turns a few points into a dense polyline along the uniform Catmull-Rom spline through them.
namespace Marbeck::ScriptsGameScene::PathSmoother {

/// Empty for fewer than two points.
std::vector<glm::vec3> GetSmoothPath(std::span<const glm::vec3> points);

/// The points with one more at each end: the neighbours across the seam of a loop, else the end steps repeated.
std::vector<glm::vec3> PathControlPointGenerator(std::span<const glm::vec3> points);

/// The point at `t`, from 0 to 1, of the whole spline.
glm::vec3 Interp(std::span<const glm::vec3> controlPoints, float t);

}  // namespace Marbeck::ScriptsGameScene::PathSmoother

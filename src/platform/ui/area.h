/*
 * Rectangle arithmetic on two corners, with no assumption about which way y points. The corners
 * aren't put in order: a rectangle with `min` at or beyond `max` on either axis counts as empty,
 * which is how Intersection reports that two rectangles are apart.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <limits>

namespace Marbeck::Platform {

/// An upright rectangle.
struct Area {
  glm::vec2 min{0};
  glm::vec2 max{0};

  static Area Around(glm::vec2 center, glm::vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
  // Reaches half the largest float to either side, so that Size() is still finite.
  static Area Everything() { return Around({0, 0}, glm::vec2(std::numeric_limits<float>::max())); }

  glm::vec2 Size() const { return max - min; }
  glm::vec2 Center() const { return (min + max) / 2.0f; }
  /// (0, 0) is `min`, (1, 1) is `max`.
  glm::vec2 At(glm::vec2 fraction) const { return min + Size() * fraction; }
  bool Empty() const { return min.x >= max.x || min.y >= max.y; }
  bool Contains(glm::vec2 point) const {
    // The edges belong to the rectangle here, whereas Overlaps is false for two that merely share
    // an edge.
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const Area& other) const { return !Intersection(other).Empty(); }
  Area Intersection(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  // An empty rectangle isn't ignored: a default one pulls the result out to (0, 0).
  Area Union(const Area& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  Area Grown(glm::vec2 margin) const { return {min - margin, max + margin}; }

  bool operator==(const Area&) const = default;
};

}  // namespace Marbeck::Platform

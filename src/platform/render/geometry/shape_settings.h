#pragma once

#include <optional>
#include <vector>

#include "platform/render/geometry/shapes.h"

namespace Marbeck::Platform {

/// The form of one part of a model, as a template gives it: one of the shapes, and what modifies it.
struct ShapeSettings {
  std::optional<Vec3> box;       // width, height, depth
  std::optional<Vec3> sphere;    // radii
  std::optional<Vec2> capsule;   // radius, distance between the centres of its ends
  std::optional<Vec2> cylinder;  // radius, height
  std::optional<Vec2> cone;      // radius, height
  std::optional<Vec2> torus;     // radius of the ring, radius of the tube
  std::optional<Vec2> card;      // width, height
  std::vector<Vec2> lathe;       // (radius, y) points
  std::vector<Vec2> extrude;     // (x, y) points
  std::vector<Vec3> tube;        // (x, y, z) points

  float round = 0;
  std::optional<float> top;  // the radius at the top of a capsule, cylinder or cone
  float depth = 1;           // of an extrusion
  Vec2 radius{0.1f};         // of a tube, at its start and its end
  float arc = Shapes::kFullTurn;
  Vec2 slice{-90, 90};  // the latitudes of a sphere
  bool smooth = false;  // the points lie on a curve; a tube's always do
  std::optional<Vec2> taper;
  std::optional<Vec2> taperZ;
  int sides = 0;
  float detail = 1;
  bool flat = false;

  void Describe(Fields& fields);

  /// How many of the shapes are given.
  int ShapeCount() const;
  /// Sets the length of a capsule, cylinder or cone; false for any other shape.
  bool SetLength(float length);
  Mesh Tessellate(float pixelsPerUnit) const;
};

}  // namespace Marbeck::Platform

#pragma once

#include "platform/render/geometry/curves.h"
#include "platform/render/geometry/mesh.h"

/// The white, smooth-shaded solids that models are made of. They are centred on the origin, and the round ones stand
/// on the y axis and sweep `arc` degrees of a full turn, centred on +z.
namespace Marbeck::Platform::Shapes {

inline constexpr float kFullTurn = 360;

Mesh Box(Vec3 size, float rounding, Fineness fineness);
/// The part of a sphere between two latitudes in degrees, closed by flat lids.
Mesh Sphere(Vec3 radii, Vec2 latitudes, float arc, Fineness fineness);
/// Two balls whose centres are `length` apart, and what joins them.
Mesh Capsule(float bottomRadius, float topRadius, float length, Fineness fineness);
/// A cylinder, a cone or something between them.
Mesh Cone(float bottomRadius, float topRadius, float height, float rounding, float arc, Fineness fineness);
Mesh Torus(float ringRadius, float tubeRadius, float arc, Fineness fineness);
/// Turns a profile of (radius, y) points about the y axis.
Mesh Lathe(const std::vector<Vec2>& profile, float arc, Fineness fineness);
/// Thickens a polygon of (x, y) points along z and rounds its rim.
Mesh Extrusion(const std::vector<Vec2>& polygon, float depth, float bevel, Fineness fineness);
/// A hose with round ends along (x, y, z, radius) points.
Mesh Tube(const std::vector<Vec4>& path, Fineness fineness);
/// An upright rectangle, seen from -z.
Mesh Card(Vec2 size);

/// Narrows a mesh along `axis`, until at its far end the two other axes are scaled by `endScale`.
void Taper(Mesh& mesh, int axis, Vec2 endScale);

}  // namespace Marbeck::Platform::Shapes

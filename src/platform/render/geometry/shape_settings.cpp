/*
 * Reads and checks the settings of one shape and turns them into a mesh at a given fineness.
 * Describe fills the fields, and ShapeCount lets the caller make sure that exactly one shape is
 * given, which BasicMesh depends on. Tessellate changes no settings and can run again for each
 * level of detail: it makes the basic mesh, tapers it and, if asked, makes it faceted.
 */
#include "platform/render/geometry/shape_settings.h"

#include "platform/core/fields.h"
#include "platform/render/geometry/mesh_builder.h"

namespace Marbeck::Platform {
namespace {

constexpr int kMostFixedSides = 128;
constexpr float kTubeBendFineness = 3;  // a thick hose kinks where its centre line would still look smooth

// Checks the count just for a list that is given, as an absent one stays empty. The minimum
// matters later: TubePath divides by the number of points less one.
template <class Point>
void DescribePoints(Fields& fields, std::string_view name, std::vector<Point>& points, size_t fewest) {
  fields(name, points);
  if (fields.Has(name) && points.size() < fewest) fields.Reject("has too few points");
}

std::vector<Vec4> TubePath(const ShapeSettings& shape, Fineness fineness) {
  std::vector<Vec4> path;
  for (const Vec3& point : shape.tube) {
    // The radius changes evenly from point to point, whatever their distances: three points with
    // "radius" 0.1 to 0.3 get 0.1, 0.2 and 0.3. It travels as the fourth coordinate, so
    // SmoothCurve carries it along.
    const float along = static_cast<float>(path.size()) / static_cast<float>(shape.tube.size() - 1);
    path.emplace_back(point, Lerp(shape.radius.x, shape.radius.y, along));
  }
  return SmoothCurve(path, Ends::Open, {.pixelsPerUnit = fineness.pixelsPerUnit * kTubeBendFineness});
}

Mesh BasicMesh(const ShapeSettings& shape, Fineness fineness) {
  const auto curve = [&](const std::vector<Vec2>& points, Ends ends) {
    return shape.smooth ? SmoothCurve(points, ends, fineness) : points;
  };
  // A cylinder and a cone differ just in the top radius they have when "top" is absent: the bottom
  // radius or 0.
  const auto cone = [&](Vec2 size, float usualTop) {
    return Shapes::Cone(size.x, shape.top.value_or(usualTop), size.y, shape.round, shape.arc, fineness);
  };
  if (shape.box) return Shapes::Box(*shape.box, shape.round, fineness);
  if (shape.sphere) return Shapes::Sphere(*shape.sphere, shape.slice, shape.arc, fineness);
  if (const auto size = shape.capsule) return Shapes::Capsule(size->x, shape.top.value_or(size->x), size->y, fineness);
  if (shape.cylinder) return cone(*shape.cylinder, shape.cylinder->x);
  if (shape.cone) return cone(*shape.cone, 0);
  if (shape.torus) return Shapes::Torus(shape.torus->x, shape.torus->y, shape.arc, fineness);
  if (shape.card) return Shapes::Card(*shape.card);
  if (!shape.lathe.empty()) return Shapes::Lathe(curve(shape.lathe, Ends::Open), shape.arc, fineness);
  if (!shape.tube.empty()) return Shapes::Tube(TubePath(shape, fineness), fineness);
  // What is left when no other shape is given, so a new shape needs its own test above this line.
  return Shapes::Extrusion(curve(shape.extrude, Ends::Joined), shape.depth, shape.round, fineness);
}

}  // namespace

void ShapeSettings::Describe(Fields& fields) {
  fields("box", box);
  fields("sphere", sphere);
  fields("capsule", capsule);
  fields("cylinder", cylinder);
  fields("cone", cone);
  fields("torus", torus);
  fields("card", card);
  DescribePoints(fields, "lathe", lathe, 2);
  DescribePoints(fields, "extrude", extrude, 3);
  DescribePoints(fields, "tube", tube, 2);
  fields("round", round);
  fields("top", top);
  fields("depth", depth);
  fields("radius", radius);
  fields("arc", arc);
  // The messages don't name a field, so each check directly follows the field it is about.
  if (arc <= 0 || arc > Shapes::kFullTurn) fields.Reject("must be above 0 and at most 360");
  fields("slice", slice);
  if (slice.x < -90 || slice.x >= slice.y || slice.y > 90) fields.Reject("must rise within -90 to 90");
  fields("smooth", smooth);
  fields("taper", taper);
  fields("taperZ", taperZ);
  fields("sides", sides);
  if (sides != 0 && (sides < 3 || sides > kMostFixedSides)) fields.Reject("must be from 3 to 128");
  fields("detail", detail);
  if (detail <= 0) fields.Reject("must be above 0");
  fields("flat", flat);
}

int ShapeSettings::ShapeCount() const {
  const std::array given{box.has_value(),  sphere.has_value(), capsule.has_value(), cylinder.has_value(),
                         cone.has_value(), torus.has_value(),  card.has_value(),    !lathe.empty(),
                         !extrude.empty(), !tube.empty()};
  return static_cast<int>(std::ranges::count(given, true));
}

bool ShapeSettings::SetLength(float length) {
  // With neither capsule nor cylinder this refers to the cone, which may be empty; then nothing is
  // set and the result is false.
  std::optional<Vec2>& size = capsule ? capsule : cylinder ? cylinder : cone;
  if (size) size->y = length;
  return size.has_value();
}

Mesh ShapeSettings::Tessellate(float pixelsPerUnit) const {
  // The number of sides grows with the square root of the size.
  Mesh mesh = BasicMesh(*this, {.pixelsPerUnit = pixelsPerUnit * detail * detail, .fixedSides = sides});
  // The second taper measures the mesh as the first left it. Faceting comes last because it takes
  // its normals from the final positions and splits the shared vertices.
  if (taper) Shapes::Taper(mesh, 1, *taper);
  if (taperZ) Shapes::Taper(mesh, 2, *taperZ);
  return flat ? Faceted(mesh) : mesh;
}

}  // namespace Marbeck::Platform

/*
 * Builds the meshes of the basic shapes, mostly as grids of vertices. Round shapes turn a profile
 * of (radius, y) points about the y axis in Revolve, boxes with visible rounding and extrusions
 * sweep an outline along z in SweepWithCaps, and tubes lay rings along a path. Profiles run
 * upwards and outlines anticlockwise, so that their normals point outwards; MeshBuilder winds the
 * triangles by those normals. Rows may coincide or shrink to a point, since it also drops the
 * triangles that collapse. Taper works afterwards on a finished mesh.
 */
#include "platform/render/geometry/shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>

#include "platform/render/geometry/mesh_builder.h"

namespace Marbeck::Platform::Shapes {
namespace {

constexpr float kTiny = 1e-6f;

float Fraction(int step, int steps) {
  return static_cast<float>(step) / static_cast<float>(steps);
}

// Gives an arc its share of a full circle's sides, rounded up: of 16 sides, 90 degrees get 4 and
// 100 degrees get 5. At least 1, so that Fraction never divides by zero here.
int StepsOver(float degrees, int sides) {
  return std::max(1, static_cast<int>(std::ceil(static_cast<float>(sides) * degrees / kFullTurn)));
}

Vec2 Direction(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// Lays a texture over the shape as it is seen from -z.
Vec2 FrontUv(Vec3 position, const Bounds& bounds) {
  // The lower limit keeps a flat shape, such as a card with no depth, from dividing by zero.
  const Vec3 fraction = (position - bounds.min) / glm::max(bounds.max - bounds.min, kTiny);
  return {fraction.x, 1 - fraction.y};
}

Mesh WithFrontUvs(Mesh mesh) {
  const Bounds bounds = mesh.Measure();
  for (Vertex& vertex : mesh.vertices) vertex.uv = FrontUv(vertex.position, bounds);
  return mesh;
}

// The widest point sets the number of steps for all rows, as a grid needs equal rows. A full turn
// still has steps + 1 columns: the first and last share their place but have u = 1 and u = 0, so
// the texture doesn't run backwards across the seam. The profile needs at least two points.
Mesh Revolve(const Outline& profile, float arc, Fineness fineness) {
  float widest = 0;
  for (const OutlinePoint& point : profile) widest = std::max(widest, point.position.x);
  const int steps = StepsOver(arc, fineness.Sides(widest));
  const int rows = static_cast<int>(profile.size());
  MeshBuilder builder;
  builder.AddGrid(rows, steps + 1, [&](int row, int column) {
    const OutlinePoint& point = profile[static_cast<size_t>(row)];
    // Angle 0 points along +z and the arc spreads evenly to both sides, so a partial arc is open
    // towards -z.
    const Vec2 turn = Direction(arc * (Fraction(column, steps) - 0.5f));
    const auto turned = [&](Vec2 flat) { return Vec3(flat.x * turn.y, flat.y, flat.x * turn.x); };
    return Vertex{.position = turned(point.position),
                  .normal = turned(point.normal),
                  .uv = {1 - Fraction(column, steps), 1 - Fraction(row, rows - 1)}};
  });
  return builder.Build();
}

/// Closes a profile that runs upwards with a disc at each end that isn't on the axis.
Outline WithLids(Outline profile) {
  const Vec2 bottom = profile.front().position;
  const Vec2 top = profile.back().position;
  const Vec2 up(0, 1);
  // The end point is repeated with the lid's normal, which keeps the edge sharp. A plain
  // cylinder's two points become six: axis, rim, rim, rim, rim, axis. Both ends were copied
  // beforehand, because inserting moves the elements.
  if (bottom.x > kTiny) profile.insert(profile.begin(), {{{0, bottom.y}, -up, -up}, {bottom, -up, -up}});
  if (top.x > kTiny) profile.insert(profile.end(), {{top, up, up}, {{0, top.y}, up, up}});
  return profile;
}

Mesh SharpBox(Vec3 half) {
  MeshBuilder builder;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      // Each face has four vertices of its own, as a corner shared by three faces could hold just
      // one normal.
      builder.AddGrid(2, 2, [&](int row, int column) {
        Vec3 normal{0};
        normal[axis] = side;
        Vec3 corner = normal;
        corner[(axis + 1) % 3] = row == 0 ? -1 : 1;
        corner[(axis + 2) % 3] = column == 0 ? -1 : 1;
        return Vertex{.position = corner * half, .normal = normal};
      });
    }
  }
  return builder.Build();
}

/// Sweeps a closed outline along z; each point of `rim` gives a ring's (outward shift, z) and the tilt of its normals.
Mesh SweepWithCaps(const Outline& outline, const Outline& rim) {
  MeshBuilder builder;
  const auto vertexAt = [&](const OutlinePoint& ring, const OutlinePoint& point) {
    return Vertex{.position = Vec3(point.position + point.miter * ring.position.x, ring.position.y),
                  .normal = Vec3(point.normal * ring.normal.x, ring.normal.y)};
  };
  // The extra column wraps round to the first point and closes the outline.
  builder.AddGrid(static_cast<int>(rim.size()), static_cast<int>(outline.size()) + 1, [&](int row, int column) {
    return vertexAt(rim[static_cast<size_t>(row)], outline[static_cast<size_t>(column) % outline.size()]);
  });

  std::vector<Vec2> cap;
  for (const OutlinePoint& point : outline) cap.emplace_back(vertexAt(rim.back(), point).position);
  // A sharp corner is two points in one place, told apart by their normals. The cap has a single
  // normal, so the pair is merged to spare Triangulate an edge without length.
  cap.erase(std::unique(cap.begin(), cap.end(), [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kTiny; }), cap.end());
  const auto triangles = Triangulate(cap);
  // The rim is symmetrical in z, so the polygon and triangles of the last ring serve both ends.
  // They get new vertices because their normals point straight along z.
  for (const float side : {-1.0f, 1.0f}) {
    std::vector<uint32_t> corners;
    for (const Vec2& point : cap) {
      corners.push_back(builder.AddVertex({.position = {point, side * rim.back().position.y}, .normal = {0, 0, side}}));
    }
    for (const auto& [a, b, c] : triangles) builder.AddTriangle(corners[a], corners[b], corners[c]);
  }
  return WithFrontUvs(builder.Build());
}

Outline Rim(float depth, float bevel, int steps) {
  const float half = depth / 2;
  const Vec2 outwards(1, 0);
  if (steps == 0) return {{{0, -half}, outwards, outwards}, {{0, half}, outwards, outwards}};
  Outline rim;
  // The shift runs from -bevel to 0 and back, so the sides keep the outline's size and the caps
  // are smaller. Depth 2 with bevel 0.25 starts at (-0.25, -1), is full between z = -0.75 and
  // 0.75, and ends at (-0.25, 1).
  AppendArc(rim, {-bevel, bevel - half}, bevel, -90, 0, steps);
  AppendArc(rim, {-bevel, half - bevel}, bevel, 0, 90, steps);
  return rim;
}

/// One ring of a tube.
struct Section {
  Vec3 center;
  Vec3 along;
  float radius;
  float latitude;  // degrees: 0 on the body, towards -90 and 90 on the two ends
};

std::vector<Section> TubeSections(const std::vector<Vec4>& path, int endSteps) {
  std::vector<Section> sections;
  const size_t last = path.size() - 1;
  for (size_t i = 0; i <= last; ++i) {
    // Between its neighbours a ring faces from the point before to the point after, so it splits
    // the bend; at the ends the chord is the one piece there is.
    const Vec3 chord(path[std::min(i + 1, last)] - path[i == 0 ? 0 : i - 1]);
    const Vec3 along = glm::length(chord) > kTiny ? glm::normalize(chord) : Vec3(0, 1, 0);
    // The first and last points each yield a whole series of rings for their round ends. With 4
    // end steps the first gives latitudes -90, -67.5, -45, -22.5 and 0, all about the same centre.
    for (int step = i == 0 ? -endSteps : 0; step <= (i == last ? endSteps : 0); ++step) {
      sections.push_back({Vec3(path[i]), along, path[i].w, 90 * Fraction(step, endSteps)});
    }
  }
  return sections;
}

/// The unit vector nearest to `hint` that is square to `axis`.
Vec3 SquareTo(Vec3 axis, Vec3 hint) {
  // Takes away the share of the hint that runs along the axis, which must have length 1 for this
  // to hold.
  const Vec3 rest = hint - axis * glm::dot(hint, axis);
  return glm::length(rest) > 0.01f ? glm::normalize(rest) : SquareTo(axis, Vec3(hint.y, hint.z, -hint.x));
}

}  // namespace

Mesh Box(Vec3 size, float rounding, Fineness fineness) {
  const Vec3 half = size / 2.0f;
  // Half of the smallest side is the limit, beyond which the arcs of opposite edges would overlap.
  const float radius = std::min({rounding, half.x, half.y, half.z});
  const int steps = fineness.CornerSteps(radius);
  if (steps == 0) return WithFrontUvs(SharpBox(half));
  Outline outline;
  float angle = 0;
  // The corners go round anticlockwise as the angle grows by 90. For a cube of size 2 with
  // rounding 0.25 the first arc is centred on (0.75, 0.75) and runs from (1, 0.75) to (0.75, 1).
  for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    AppendArc(outline, corner * (Vec2(half) - radius), radius, angle, angle + 90, steps);
    angle += 90;
  }
  return SweepWithCaps(outline, Rim(size.z, radius, steps));
}

Mesh Sphere(Vec3 radii, Vec2 latitudes, float arc, Fineness fineness) {
  Fineness around = fineness;
  // Revolve sees a sphere of radius 1 and would choose its sides for that size, so the number for
  // the real radii is fixed beforehand.
  around.fixedSides = fineness.Sides(std::max(radii.x, radii.z));
  const int steps = StepsOver(latitudes.y - latitudes.x, fineness.Sides(std::max({radii.x, radii.y, radii.z})));
  Outline profile;
  AppendArc(profile, Vec2{0}, 1, latitudes.x, latitudes.y, steps);
  MeshBuilder builder;
  // AddMesh stretches the unit sphere and corrects the normals for unequal radii. The lids close a
  // sliced sphere; at a full pole the profile is already on the axis.
  builder.AddMesh(Revolve(WithLids(profile), arc, around), glm::scale(Mat4{1}, radii));
  return builder.Build();
}

Mesh Capsule(float bottomRadius, float topRadius, float length, Fineness fineness) {
  // The wall touches both end circles where their normals have this angle, so one arc stops there
  // and the other goes on from it. Radii 0.5 and 0.25 at length 0.5 give 30 degrees; equal radii
  // give 0. The clamp keeps asin in its domain when one end would swallow the other.
  const float slope = glm::degrees(std::asin(std::clamp((bottomRadius - topRadius) / (length + kTiny), -1.0f, 1.0f)));
  Outline profile;
  AppendArc(profile, {0, -length / 2}, bottomRadius, -90, slope, StepsOver(90 + slope, fineness.Sides(bottomRadius)));
  AppendArc(profile, {0, length / 2}, topRadius, slope, 90, StepsOver(90 - slope, fineness.Sides(topRadius)));
  return Revolve(profile, kFullTurn, fineness);
}

Mesh Cone(float bottomRadius, float topRadius, float height, float rounding, float arc, Fineness fineness) {
  // The angle of the wall's normal above the horizontal: 0 for a cylinder, 45 degrees for radii 1
  // and 0 at height 1.
  const float slope = glm::degrees(std::atan2(bottomRadius - topRadius, height));
  Outline profile;
  const auto addRim = [&](Vec2 corner, float fromDegrees, float toDegrees) {
    const float reach = std::tan(glm::radians(toDegrees - fromDegrees) / 2);  // of a unit rounding along each side
    // The rounding may not pass the axis or half the height. At the tip of a cone corner.x is 0,
    // so the tip stays sharp.
    const float radius = std::min({rounding, corner.x / reach, height / 2});
    const int steps = fineness.CornerSteps(radius);
    // Places the arc so that it touches both the lid and the wall. For radius 1, height 2 and
    // rounding 0.25 the wall is upright, reach is 1 and the bottom centre is (0.75, -0.75).
    const Vec2 center = corner - Vec2(radius * reach, std::copysign(radius, corner.y));
    if (steps > 0) return AppendArc(profile, center, radius, fromDegrees, toDegrees, steps);
    profile.push_back({corner, Direction(slope), Direction(slope)});
  };
  addRim({bottomRadius, -height / 2}, -90, slope);
  addRim({topRadius, height / 2}, slope, 90);
  return Revolve(WithLids(profile), arc, fineness);
}

Mesh Torus(float ringRadius, float tubeRadius, float arc, Fineness fineness) {
  Outline profile;
  // A fixed number of sides applies round the ring; the tube's own circle goes by its size on
  // screen.
  const int steps = Fineness{.pixelsPerUnit = fineness.pixelsPerUnit}.Sides(tubeRadius);
  AppendArc(profile, {ringRadius, 0}, tubeRadius, -180, 180, steps);
  return Revolve(profile, arc, fineness);
}

Mesh Lathe(const std::vector<Vec2>& profile, float arc, Fineness fineness) {
  // Closed along the axis, the profile tells which of its sides is the outside.
  std::vector<Vec2> points = profile;
  points.insert(points.end(), {{0, profile.back().y}, {0, profile.front().y}});
  // Anticlockwise leaves the points as they are if they already run that way. For (1, -1), (1, 1)
  // closed along the axis that is so, and their right-hand normals point away from it. The two
  // closing points must go before any reversal, or the resize would cut off real ones.
  const bool runsUpwards = Anticlockwise(points) == points;
  points.resize(profile.size());
  if (!runsUpwards) std::ranges::reverse(points);
  return Revolve(TraceOutline(points, Ends::Open), arc, fineness);
}

Mesh Extrusion(const std::vector<Vec2>& polygon, float depth, float bevel, Fineness fineness) {
  // The turn must come before the tracing, since normals lie to the right of travel and that is
  // outside just for an anticlockwise outline.
  const Outline outline = TraceOutline(Anticlockwise(polygon), Ends::Joined);
  if (outline.empty()) return {};
  const float radius = std::min(bevel, depth / 2);
  return SweepWithCaps(outline, Rim(depth, radius, fineness.CornerSteps(radius)));
}

Mesh Tube(const std::vector<Vec4>& path, Fineness fineness) {
  // The thickest point sets the sides for all rings, which must match to form a grid.
  const int sides = fineness.Sides(std::ranges::max(path, {}, [](Vec4 point) { return point.w; }).w);
  const std::vector<Section> sections = TubeSections(path, StepsOver(90, sides));
  Vec3 across(1, 0, 0);
  MeshBuilder builder;
  builder.AddGrid(static_cast<int>(sections.size()), sides + 1, [&](int row, int column) {
    const Section& section = sections[static_cast<size_t>(row)];
    // This relies on AddGrid asking for column 0 first in each row, and for the rows in order.
    if (column == 0) across = SquareTo(section.along, across);  // carried from ring to ring, so nothing twists
    const Vec2 turn = Direction(kFullTurn * Fraction(column, sides));
    const Vec2 tilt = Direction(section.latitude);
    const Vec3 outwards = across * turn.x + glm::cross(section.along, across) * turn.y;
    // The latitude tips the ring's normals along the path. At -90 and 90 the ring shrinks to a
    // pole one radius beyond the path's end, so a path from y = 0 to 2 with radius 0.1 spans -0.1
    // to 2.1.
    const Vec3 normal = outwards * tilt.x + section.along * tilt.y;
    return Vertex{.position = section.center + normal * section.radius,
                  .normal = normal,
                  .uv = {Fraction(column, sides), Fraction(row, static_cast<int>(sections.size()) - 1)}};
  });
  return builder.Build();
}

Mesh Card(Vec2 size) {
  MeshBuilder builder;
  builder.AddGrid(2, 2, [&](int row, int column) {
    return Vertex{.position = Vec3((Vec2(column, row) - 0.5f) * size, 0), .normal = {0, 0, -1}};
  });
  return WithFrontUvs(builder.Build());
}

// Scales the two other directions evenly from 1 at the low end of the axis to endScale at the high
// end. Over a length of 2, an end scale of 0.5 gives a rate of -0.25, so 0.75 halfway. The floor
// of 0.01 keeps the scale above zero, so normals can be divided by it and triangles don't turn
// over.
void Taper(Mesh& mesh, int axis, Vec2 endScale) {
  const Bounds bounds = mesh.Measure();
  const float length = std::max(bounds.max[axis] - bounds.min[axis], kTiny);
  Vec3 rate{0};  // how the scale changes along the axis
  rate[axis == 0 ? 1 : 0] = (std::max(endScale.x, 0.01f) - 1) / length;
  rate[axis == 2 ? 1 : 2] = (std::max(endScale.y, 0.01f) - 1) / length;
  for (Vertex& vertex : mesh.vertices) {
    const Vec3 scale = 1.0f + rate * (vertex.position[axis] - bounds.min[axis]);
    Vec3 normal = Vec3(vertex.normal) / scale;
    // Leans the normal to suit the slope: on a wall at x = 1 with rate -0.25 it gains 0.25 along
    // the axis at the low end. It needs the position from before the scaling, so that comes last.
    normal[axis] -= glm::dot(normal, rate * vertex.position);
    vertex.normal = glm::normalize(normal);
    vertex.position *= scale;
  }
}

}  // namespace Marbeck::Platform::Shapes

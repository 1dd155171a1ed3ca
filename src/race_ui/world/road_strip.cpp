/*
 * Sweeps a cross-section along a stretch of road, mirrored to both sides, and adds one flat quad
 * for each profile segment and step. Corners are computed afresh for each quad from the station,
 * the profile point and the side alone, so quads that share a corner agree on its position without
 * sharing vertices.
 */
#include "race_ui/world/road_strip.h"

#include <array>

#include "platform/core/fields.h"
#include "race_ui/world/noise.h"

namespace Marbeck::ScriptsGameScene {
namespace {

constexpr float kTextureWidth = 14;  // metres: two lanes
// Divides the road's station count, so the texture repeats a whole number of times in a lap.
constexpr float kStationsInTexture = 4;

// A shade may be brighter than white, so it meets the strip's colour before the vertex stores it.
Vertex CornerAt(const RoadStrip& strip, const RoadLine& line, int index, int point, float side, Color color) {
  Vec2 place = strip.profile[point];
  // The end points stay put, so that a rough strip still meets whatever adjoins its edges.
  if (strip.roughness > 0 && point > 0 && point + 1 < std::ssize(strip.profile)) {
    // Wrapping the index gives the closing station the same displacement as station 0, so no crack
    // opens at the start line. The sign of the side makes left and right differ.
    const int seed = index % line.StationCount() * static_cast<int>(side);
    place += (Vec2(Speckle(seed, point), Speckle(seed, -point)) * 2.0f - 1.0f) * strip.roughness;
  }
  const RoadLine::Station& station = line.StationAt(index);
  // The texture coordinate uses the unwrapped index: on 128 stations the last quad runs from 31.75
  // to 32, not back to 0.
  return {.position = station.center + station.right * (place.x * side) + kUp * place.y,
          .uv = {place.x * side / kTextureWidth, static_cast<float>(index) / kStationsInTexture},
          .color = strip.shades.empty() ? color : strip.shades[point] * color,
          .glow = strip.glow};
}

void AddFacet(std::array<Vertex, 4> corners, float side, MeshBuilder& builder) {
  // The cross product of the diagonals gives one normal for the whole quad. Mirroring to the left
  // reverses it, and multiplying by the side turns it back.
  const Vec3 across = glm::cross(corners[3].position - corners[1].position, corners[2].position - corners[0].position);
  for (Vertex& corner : corners) corner.normal = Normalized(across * side);
  builder.AddQuad(corners[0], corners[1], corners[2], corners[3]);
}

}  // namespace

// Sweep relies on these checks: it takes a remainder by the number of colours, and indexes the
// shades by profile point.
void RoadStrip::Describe(Fields& fields) {
  fields("profile", profile);
  if (profile.size() < 2) fields.Reject("has too few points");
  fields("colors", colors);
  if (colors.empty()) fields.Reject("must not be empty");
  fields("shades", shades);
  if (!shades.empty() && shades.size() != profile.size()) fields.Reject("must have one for each point");
  fields("glow", glow);
  fields("roughness", roughness);
  fields("fine", fine);
}

void RoadStrip::Sweep(const RoadLine& line, RoadStretch stretch, MeshBuilder& builder) const {
  for (int from = stretch.first; from < stretch.last; from += stretch.stride) {
    // Counts steps, not stations, so stripes survive the coarse mesh: with two colours and a
    // stride of 2, stations 0, 2 and 4 take colours 0, 1 and 0.
    const Color color = colors[from / stretch.stride % colors.size()];
    if (color.a == 0) continue;
    // The stretch's length must be a multiple of the stride, or the last quad would run past its
    // end.
    const int to = from + stretch.stride;
    for (const float side : {-1.0f, 1.0f}) {
      const auto corner = [&](int index, int point) { return CornerAt(*this, line, index, point, side, color); };
      for (int point = 1; point < std::ssize(profile); ++point) {
        AddFacet({corner(from, point - 1), corner(from, point), corner(to, point), corner(to, point - 1)}, side,
                 builder);
      }
    }
  }
}

}  // namespace Marbeck::ScriptsGameScene

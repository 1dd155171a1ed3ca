/*
 * Samples a closed path into evenly spaced stations, each with a centre and a level vector to the
 * right, and answers questions about the road from them alone. Lookups by distance blend two
 * neighbouring stations, and lookups by point search for the nearest station first and then refine
 * along the road.
 */
#include "race_ui/world/road_line.h"

#include <limits>

#include "race/road/road_path_manager.h"

namespace Marbeck::ScriptsGameScene {
namespace {

// Stripes any shorter would seem to stand still or run backwards at racing speed.
constexpr float kStationSpacing = 8;
constexpr int kStationsInPattern = 4;

}  // namespace

RoadLine::RoadLine(const RoadPathManager& path) : length_(path.pathLen) {
  // Rounds up to a whole number of patterns, then shrinks the spacing to fit: a lap of 1000 gives
  // 32 patterns, so 128 stations 7.8125 apart.
  const int count = kStationsInPattern * static_cast<int>(std::ceil(length_ / kStationSpacing / kStationsInPattern));
  spacing_ = length_ / static_cast<float>(count);
  const auto centerAt = [&](int index) {
    return path.GetPointByLen(static_cast<float>((index + count) % count) * spacing_, 0);
  };
  float area = 0;
  for (int index = 0; index < count; ++index) {
    const Vec3 center = centerAt(index);
    const Vec3 next = centerAt(index + 1);
    // The direction comes from the neighbours on both sides, so it follows the bend at the station
    // itself. Crossing with up keeps `right` level on slopes.
    stations_.push_back({center, Normalized(glm::cross(kUp, next - centerAt(index - 1)))});
    // Sums the signed area of the loop on the map; its sign tells which way the lap runs, and so
    // which side is inside.
    area += glm::cross(center, next).y;
  }
  insideSign_ = area > 0 ? 1 : -1;
}

const RoadLine::Station& RoadLine::StationAt(int index) const {
  // The remainder of a negative index is negative, hence the second step: with 128 stations, -1
  // becomes 127.
  return stations_[(index % StationCount() + StationCount()) % StationCount()];
}

RoadLine::Station RoadLine::At(float along) const {
  // Flooring, unlike a cast, keeps the fraction within 0 to 1 before the start line: at spacing 8,
  // -4 lies halfway between station -1 and station 0.
  const float before = std::floor(along / spacing_);
  const Station& from = StationAt(static_cast<int>(before));
  const Station& to = StationAt(static_cast<int>(before) + 1);
  const float fraction = along / spacing_ - before;
  return {Lerp(from.center, to.center, fraction), Normalized(Lerp(from.right, to.right, fraction))};
}

Vec3 RoadLine::PointAt(float along, float offset) const {
  const Station station = At(along);
  return station.center + station.right * offset;
}

float RoadLine::TurnBetween(float from, float to) const {
  const Vec3 before = At(from).right;
  const Vec3 after = At(to).right;
  // The result lies within -180 to 180, so a longer turn reads as one the other way: 200 degrees
  // to the right gives -160.
  return glm::degrees(std::atan2(glm::cross(before, after).y, glm::dot(before, after)));
}

RoadLine::Nearness RoadLine::Nearest(Vec3 point) const {
  // A station that is n spacings farther than the best so far rules out the n that follow it.
  constexpr int kSurveyStride = 16;
  int nearest = 0;
  float best = std::numeric_limits<float>::max();
  // The coarse pass finds a good best distance cheaply, which lets the second pass skip far while
  // still considering every station that could win.
  for (const int leastStride : {kSurveyStride, 1}) {
    for (int index = 0; index < StationCount();) {
      const float distance = glm::distance(OnMap(point), OnMap(stations_[index].center));
      if (distance < best) std::tie(best, nearest) = std::pair(distance, index);
      // Stations are at most one spacing apart on the map: at spacing 8, with a best of 20, a
      // station 100 away allows a jump of 10.
      index += std::max(leastStride, static_cast<int>((distance - best) / spacing_));
    }
  }
  const Station& station = stations_[nearest];
  const float ahead = glm::dot(point - station.center, glm::cross(station.right, kUp));
  // Beyond half a spacing a neighbour would have been nearest, so the foot is held within that.
  const Station foot = At(static_cast<float>(nearest) * spacing_ + std::clamp(ahead, -spacing_ / 2, spacing_ / 2));
  return {.distance = glm::distance(OnMap(point), OnMap(foot.center)),
          .roadHeight = foot.center.y,
          .isInside = glm::dot(point - foot.center, foot.right) * insideSign_ > 0};
}

}  // namespace Marbeck::ScriptsGameScene

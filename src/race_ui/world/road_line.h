#pragma once

#include <vector>

#include "data/namespaces.h"
#include "platform/core/math.h"

namespace Marbeck::ScriptsGameScene {

class RoadPathManager;

/// Metres from the centre line within which nothing may stand: the tarmac and its kerbs.
inline constexpr float kRoadHalfWidth = 23;
/// Metres above the road that the mechas and the chase camera need.
inline constexpr float kRoadHeadroom = 17;
/// Metres from the centre line at which the level verge ends.
inline constexpr float kVergeEdge = 36;
/// Metres from the camera beyond which the world isn't drawn; every scenery's fog is all but complete there.
inline constexpr float kSightRange = 470;

/// The road's path cut into even stations, which is what the road and all that stands beside it are built on.
/// Unlike the path's own offsets, those here are positive to the right.
class RoadLine {
 public:
  struct Station {
    Vec3 center;
    Vec3 right;
  };
  struct Nearness {
    float distance;  // on the map
    float roadHeight;
    bool isInside;  // of the loop
  };

  explicit RoadLine(const RoadPathManager& path);

  float length() const { return length_; }
  /// A multiple of four, so that stripes meet at the start line.
  int StationCount() const { return static_cast<int>(stations_.size()); }
  /// Indices and distances wrap around the lap.
  const Station& StationAt(int index) const;
  Station At(float along) const;
  Vec3 PointAt(float along, float offset) const;
  /// Degrees that the road turns to the right between two distances.
  float TurnBetween(float from, float to) const;
  /// 1 when the inside of the loop is on the right, otherwise -1.
  float insideSign() const { return insideSign_; }
  Nearness Nearest(Vec3 point) const;

 private:
  float length_;
  float spacing_;
  float insideSign_;
  std::vector<Station> stations_;
};

/// Where a point lies on the map.
inline Vec2 OnMap(Vec3 point) {
  return {point.x, point.z};
}

}  // namespace Marbeck::ScriptsGameScene

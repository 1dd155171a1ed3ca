#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/namespaces.h"
#include "platform/core/math.h"

namespace Marbeck::ScriptsGameScene {

/// `Bends` is the outer side of each bend, from a little before it; `Across` is astride the road.
enum class RoadSide { Both, Inside, Outside, Bends, Across };
/// `Verge` is level with the road whatever the land does, for what has foundations of its own.
enum class Footing { Land, Verge, Water, Air };

/// A soft patch of shadow or lamplight that an ornament throws on the road and its verges.
struct RoadPatch {
  Vec2 size{10};    // across the road and along it
  float reach = 0;  // from the ornament towards the road
  Color color = Rgb(0x101838, 0.3f);

  void Describe(Fields& fields);
};

/// Says where along any road the copies of some ornaments go. An ornament is modelled for the right-hand side, with
/// the road towards -x and running along +z, and is mirrored on the left.
struct ScatterRule {
  /// Templates; each copy is one of them.
  std::vector<std::string> models;
  RoadSide side = RoadSide::Both;
  Footing on = Footing::Land;

  /// Metres from the start line. When there are none, a copy goes `every` so many metres of the `zones`.
  std::vector<float> at;
  /// By default only at the start of each zone.
  float every = std::numeric_limits<float>::max();
  /// Stretches as fractions of the lap.
  std::vector<Vec2> zones{{0, 1}};
  /// The most that a copy strays along the road, in metres.
  float stray = 0;

  /// These four are ranges.
  Vec2 offset{0};
  Vec2 lift{0};
  Vec2 turn{0};
  Vec2 scale{1};
  std::vector<Color> tints{kWhite};
  /// The share of its footprint that a copy keeps to itself.
  float room = 0.8f;
  /// Spots to try for each copy before giving it up.
  int tries = 1;
  std::optional<RoadPatch> patch;

  void Describe(Fields& fields);
};

}  // namespace Marbeck::ScriptsGameScene

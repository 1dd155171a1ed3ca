#pragma once

#include <vector>

#include "platform/render/geometry/mesh_builder.h"
#include "race_ui/world/road_line.h"

namespace Marbeck::ScriptsGameScene {

/// The stations from `first` to `last`, of which every `stride`th is used.
struct RoadStretch {
  int first;
  int last;
  int stride = 1;
};

/// A cross-section swept along both sides of the road: tarmac, a painted line, a kerb, a barrier or a verge.
struct RoadStrip {
  /// Metres right of the centre line and above it. Running to the right it faces up; running up, the road.
  std::vector<Vec2> profile;
  /// One for each station, in turn; a clear one leaves a gap.
  std::vector<Color> colors{kWhite};
  /// Multiplies the colour at each point of the profile.
  std::vector<Color> shades;
  float glow = 0;
  /// The most that the points between the profile's ends stray, in metres.
  float roughness = 0;
  /// Too thin to be worth drawing far away.
  bool fine = false;

  void Describe(Fields& fields);
  void Sweep(const RoadLine& line, RoadStretch stretch, MeshBuilder& builder) const;
};

}  // namespace Marbeck::ScriptsGameScene

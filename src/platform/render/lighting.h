#pragma once

#include <optional>

#include "platform/core/math.h"

namespace Marbeck::Platform {

/// The light that falls on models and the fog between them and the camera.
struct Lighting {
  Vec3 sunDirection{-0.4f, 0.65f, -0.65f};  // towards the sun
  Color sunColor = Rgb(0x8c8573);
  Color skyLight = Rgb(0xa3adbd);     // on what faces up
  Color groundLight = Rgb(0x75707a);  // on what faces down
  Color rimColor = Rgb(0x4d5966);
  Color fogColor = Rgb(0xcfeaff);  // also the sky's colour at the horizon
  std::optional<Vec2> fogRange;    // the distances at which the fog begins and is complete
};

}  // namespace Marbeck::Platform

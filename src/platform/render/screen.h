#pragma once

#include "platform/core/math.h"

namespace Marbeck::Platform {

/// The size of the picture in pixels, which the game knows whether or not anything is drawn.
struct Screen {
  int width = 800;
  int height = 480;

  Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
};

}  // namespace Marbeck::Platform

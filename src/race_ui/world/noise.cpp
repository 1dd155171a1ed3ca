/*
 * Derives repeatable noise from seeded random streams: a fixed value at each whole-number point,
 * blended smoothly between the four around a position.
 */
#include "race_ui/world/noise.h"

#include "platform/core/random.h"

namespace Marbeck::ScriptsGameScene {

// The unsigned casts keep a negative y from spilling into x's half of the seed.
float Speckle(int x, int y) {
  return RandomStream(std::uint64_t{static_cast<std::uint32_t>(x)} << 32 | static_cast<std::uint32_t>(y)).Value();
}

float RollingNoise(Vec2 point) {
  const glm::ivec2 cell(glm::floor(point));
  const Vec2 blend = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
  const auto alongRow = [&](int y) { return Lerp(Speckle(cell.x, y), Speckle(cell.x + 1, y), blend.x); };
  return Lerp(alongRow(cell.y), alongRow(cell.y + 1), blend.y);
}

}  // namespace Marbeck::ScriptsGameScene

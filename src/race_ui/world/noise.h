#pragma once

#include "data/namespaces.h"
#include "platform/core/math.h"

namespace Marbeck::ScriptsGameScene {

/// A number in 0..1 that is always the same for a pair of whole numbers.
float Speckle(int x, int y);
/// Rolls between 0 and 1, about once for each unit that `point` moves.
float RollingNoise(Vec2 point);

}  // namespace Marbeck::ScriptsGameScene

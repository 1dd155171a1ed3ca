/*
 * Draws a prop by adding up the rates in id order until the sum reaches a random whole percentage.
 */
#include "race/props/prop_draw.h"

#include "data/namespaces.h"
#include "data/tables/prop_data.h"
#include "platform/core/random.h"
#include "race/props/prop_type.h"

namespace Marbeck::ScriptsGameScene {

int GetRandomPropId(bool isPlayer) {
  constexpr int kPercent = 100;
  const PropConfigData& props = PropConfigData::Instance();
  const auto draw = static_cast<float>(Random::Range(1, kPercent + 1));
  float sum = 0;
  for (int id = PropId(PropType::ShapeShift); id <= PropId(PropType::SpeedAdd); ++id) {
    // With first rates of 0.3 and 0.2, a draw of 35 passes 30 and stops at 50, the second id.
    sum += kPercent * (isPlayer ? props.GetPropRate(id) : props.GetNPCPropRate(id));
    if (sum >= draw) return id;
  }
  // Reached when the rates add up to less than the draw.
  return PropId(PropType::ShapeShift);
}

}  // namespace Marbeck::ScriptsGameScene

/*
 * Finds the endless run's jewel reward in two parallel lists.
 */
#include "data/tables/wu_jing_data.h"

namespace Marbeck::ScriptsData {

int WuJingConfigData::GetJewelCountByDistance(float distance) const {
  const auto thresholds = List<int>("RewardDis", kRow);
  const auto counts = List<int>("RewardJewelCount", kRow);
  int jewels = 0;
  for (std::size_t i = 0; i < std::min(thresholds.size(), counts.size()); ++i) {
    // The last match wins, so thresholds must ascend. With 0|100|200 and 5|10|20, distance 150
    // earns 10 and exactly 100 earns 5.
    if (i == 0 || static_cast<float>(thresholds[i]) < distance) jewels = counts[i];
  }
  return jewels;
}

}  // namespace Marbeck::ScriptsData

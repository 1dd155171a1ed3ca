/*
 * Counts the upgrades a hero's owner can pay for now, spending copies of the balances so that the
 * profile stays unchanged.
 */
#include "ui/tool_controller.h"

#include <cstdint>

#include "data/profile/player_data.h"
#include "data/tables/model_data.h"
#include "data/tools/id_tool.h"

namespace Marbeck::ScriptsUI::ToolController {

int GetTipCounnt(int modelId) {
  PlayerData& profile = PlayerData::Instance();
  const ModelData& heroes = ModelData::Instance();
  // Level 0 is priced by its own id, and the answer is 1 or 0.
  if (IDTool::GetModelLevel(modelId) == 0) {
    return profile.GetItemNum(heroes.GetUpgradeCostType(modelId)) >= heroes.GetUpgradeCost(modelId) ? 1 : 0;
  }

  std::int64_t coins = profile.GetItemNum(ItemType::Coin);
  std::int64_t jewels = profile.GetItemNum(ItemType::Jewel);
  int count = 0;
  const int lastId = IDTool::GetModelId(IDTool::GetModelType(modelId), heroes.GetMaxLevel(modelId));
  for (int id = modelId + 1; id <= lastId; ++id) {
    const std::string costType = heroes.GetUpgradeCostType(id);
    if (costType != "Coin" && costType != "Jewel") continue;
    std::int64_t& purse = costType == "Coin" ? coins : jewels;
    purse -= heroes.GetUpgradeCost(id);
    // With 500 coins and costs of 200, 250 and 100, the third step leaves -50 and the count is 2.
    if (purse < 0) break;
    ++count;
  }
  return count;
}

}  // namespace Marbeck::ScriptsUI::ToolController

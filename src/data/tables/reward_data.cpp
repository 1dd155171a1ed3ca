/*
 * Parses reward texts into ids and counts, and resolves the common gift's reward ids through the
 * reward table.
 */
#include "data/tables/reward_data.h"

namespace Marbeck::ScriptsData {

RewardAmount RewardAmount::Parse(std::string_view text, char separator) {
  auto numbers = ConvertTool::StringToAnyTypeArray<int>(text, separator);
  // Pads missing numbers with 0 and drops extras, so both reads below stay in range: 7*20 gives
  // reward 7, count 20.
  numbers.resize(2);
  return {numbers[0], numbers[1]};
}

// Keeps the cell's order and duplicates, so positions match those of GetAwardIconName.
std::vector<ItemType> CommonGiftAwardData::GetAwardType(int id) const {
  std::vector<ItemType> types;
  for (const int reward : RewardIds(id)) types.push_back(RewardData::Instance().GetItemType(reward));
  return types;
}

std::vector<std::string> CommonGiftAwardData::GetAwardIconName(int id) const {
  std::vector<std::string> icons;
  for (const int reward : RewardIds(id)) icons.push_back(RewardData::Instance().GetIconName(reward));
  return icons;
}

std::vector<int> CommonGiftAwardData::RewardIds(int id) const {
  return ConvertTool::LeadingNumbers(GetProperty("RewardId", id));
}

}  // namespace Marbeck::ScriptsData

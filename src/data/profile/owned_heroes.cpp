/*
 * Looks a hero type up in the profile's owned list; a type missing there gets its level 0 id,
 * which is how OwnsHero recognises it.
 */
#include "data/profile/owned_heroes.h"

#include <algorithm>

#include "data/profile/player_data.h"
#include "data/tools/id_tool.h"

namespace Marbeck::ScriptsData {

int OwnedModelId(int modelType) {
  const std::vector<int> owned = PlayerData::Instance().GetModelState();
  const auto found = std::ranges::find(owned, modelType, IDTool::GetModelType);
  return found != owned.end() ? *found : IDTool::GetModelId(modelType, 0);
}

bool OwnsHero(int modelType) {
  return IDTool::GetModelLevel(OwnedModelId(modelType)) > 0;
}

}  // namespace Marbeck::ScriptsData

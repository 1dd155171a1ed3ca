#pragma once

#include "data/namespaces.h"

namespace Marbeck::ScriptsData {

/// The profile's id of that hero type, at level 0 when the hero is not owned.
int OwnedModelId(int modelType);
bool OwnsHero(int modelType);

}  // namespace Marbeck::ScriptsData

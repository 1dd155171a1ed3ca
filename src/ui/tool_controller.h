#pragma once

#include "data/namespaces.h"

namespace Marbeck::ScriptsUI::ToolController {

/// How many of the hero's next levels the player can pay for now; for a hero not owned, 1 if it can be summoned.
int GetTipCounnt(int modelId);

}  // namespace Marbeck::ScriptsUI::ToolController

/*
 * Declares the one call that registers the race UI's components.
 */
#pragma once

#include "data/namespaces.h"

namespace Marbeck {

void RegisterRaceUIComponents(ComponentRegistry& registry);

}  // namespace Marbeck

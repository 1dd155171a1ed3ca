/*
 * Declares the one call that registers the race's component classes.
 */
#pragma once

#include "data/namespaces.h"

namespace Marbeck {

void RegisterRaceComponents(ComponentRegistry& registry);

}  // namespace Marbeck

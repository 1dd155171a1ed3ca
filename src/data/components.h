/*
 * Declares the function that adds the data layer's component to a registry.
 */
#pragma once

#include "data/namespaces.h"

namespace Marbeck {

void RegisterDataComponents(ComponentRegistry& registry);

}  // namespace Marbeck

/*
 * Declares the single call that registers the components of all layers.
 */
#pragma once

#include "data/namespaces.h"

namespace Marbeck {

void RegisterAllComponents(ComponentRegistry& registry);

}  // namespace Marbeck

/*
 * Declares the call that enters the UI's component types into a registry.
 */
#pragma once

#include "data/namespaces.h"

namespace Marbeck {

void RegisterUIComponents(ComponentRegistry& registry);

}  // namespace Marbeck

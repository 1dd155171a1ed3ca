/*
 * Declares the call that adds the online components to a registry.
 */
#pragma once

#include "data/namespaces.h"

namespace Marbeck {

void RegisterOnlineComponents(ComponentRegistry& registry);

}  // namespace Marbeck

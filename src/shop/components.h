/*
 * Declares the one call that adds the shop's components to a registry.
 */
#pragma once

#include "data/namespaces.h"

namespace Marbeck {

void RegisterShopComponents(ComponentRegistry& registry);

}  // namespace Marbeck

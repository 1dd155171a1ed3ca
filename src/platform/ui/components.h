/*
 * Declares the one call that adds the canvas components to a registry.
 */
#pragma once

#include "platform/core/fwd.h"

namespace Marbeck::Platform {

void RegisterCanvasComponents(ComponentRegistry& registry);

}  // namespace Marbeck::Platform

/*
 * Declares the one call that registers the render components.
 */
#pragma once

#include "platform/core/fwd.h"

namespace Marbeck::Platform {

void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace Marbeck::Platform

/*
 * Declares the one call that registers the platform's component classes.
 */
#pragma once

#include "platform/core/fwd.h"

namespace Marbeck::Platform {

void RegisterPlatformComponents(ComponentRegistry& registry);

}  // namespace Marbeck::Platform

/*
 * Declares the call that registers the activities' components by name.
 */
#pragma once

#include "data/namespaces.h"

namespace Marbeck {

void RegisterActivitiesComponents(ComponentRegistry& registry);

}  // namespace Marbeck

#pragma once

#include "data/namespaces.h"
#include "platform/core/json.h"

namespace Marbeck::ScriptsData {

/// Copies into `targetData` each member of `defaultData` that it lacks or holds as null, inside nested objects too.
void MergeMissingDefaults(Json& targetData, const Json& defaultData);

}  // namespace Marbeck::ScriptsData

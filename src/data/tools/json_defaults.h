#pragma once

#include "data/namespaces.h"
#include "platform/core/json.h"

namespace Marbeck::ScriptsData {

/// Copies into `target` each member of `defaults` that it lacks or holds as null, inside nested objects too.
void MergeMissingDefaults(Json& target, const Json& defaults);

}  // namespace Marbeck::ScriptsData

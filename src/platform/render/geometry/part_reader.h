#pragma once

#include <string>

#include "platform/render/geometry/geometry.h"

namespace Marbeck::Platform {

/// Builds a model's list of parts, whose colours may be names from `palette`. Null, with the reason in `fault`, for a
/// list that is wrong. docs/art-formats.md has the format.
SharedGeometry ReadParts(const Json& parts, const Json* palette, std::string& fault);

}  // namespace Marbeck::Platform

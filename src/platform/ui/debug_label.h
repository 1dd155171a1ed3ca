#pragma once

#include "platform/ui/text.h"

namespace Marbeck::Platform {

/// Adds a diagnostic label that lies over everything and goes with `owner`. `topLeft` is in reference pixels from the
/// screen's top left corner.
Text& AddDebugLabel(SceneObject& owner, Vec2 topLeft, Vec2 size);

}  // namespace Marbeck::Platform

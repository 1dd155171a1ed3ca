#pragma once

#include <functional>

#include "data/namespaces.h"
#include "platform/core/scene_object.h"

namespace Marbeck::ScriptsUI {

/// Pops a hidden toast up, holds it a second and shrinks it away, then hides it again and calls `onDone`. The
/// animation ends with `owner`.
void PopToast(const Referable& owner, SceneObject& toast, std::function<void()> onDone = {});

}  // namespace Marbeck::ScriptsUI

#pragma once

#include "data/namespaces.h"
#include "platform/core/handle.h"
#include "platform/core/task.h"

namespace Marbeck::ScriptsUI {

/// Waits for the lobby's boxes, hides the loading page and opens the lobby with the module that is pending.
Routine IEEnterUISceneMainInterfaceWhenReady(Handle<SceneObject> page);

}  // namespace Marbeck::ScriptsUI

#pragma once

#include <optional>

#include "data/enums.h"
#include "platform/core/layers.h"

namespace Marbeck::ScriptsUI {

/// Which objects receive touches: none, all, or those on the layer of the member's name.
enum class EventLayer { Nothing, EveryThing, UI, FirstDialog, SecondDialog, ThirdDialog, FourthDialog, Guide };

/// Which of the dimmer's two backdrops is in use.
enum class MaskType { BlackBG, ImageBG, Both };

/// How the dimmer stands behind one module.
struct DimmerStyle {
  MaskType maskType;
  /// Without one, the backdrops stay on their layer.
  std::optional<int> layer;
  int canvasOrder;
  bool hasCollider = true;
  bool dims = true;
};

/// What follows a module when it becomes current. Whatever is absent stays as the module before left it.
struct ModuleRow {
  std::optional<DimmerStyle> dimmer;
  std::optional<EventLayer> eventLayer;
};

ModuleRow RowOf(UISceneModuleType module);

/// The layer that the module's box lies on: the one that receives its touches, else "UI".
int BoxLayerOf(UISceneModuleType module);

}  // namespace Marbeck::ScriptsUI

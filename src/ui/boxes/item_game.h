#pragma once

#include "ui/boxes/ui_view.h"

namespace Marbeck::ScriptsUI {

/// The base of a list entry or an effect.
class ItemGame : public UIView {};

/// Marks the root of a hero's model.
class ModelGame : public Component {};

}  // namespace Marbeck::ScriptsUI

#pragma once

#include "ui/boxes/system_ui_font_utility.h"
#include "ui/boxes/ui_view.h"

namespace Marbeck::ScriptsUI {

/// The base of a list entry or an effect.
class ItemGame : public UIView {
 protected:
  void OnEnabled() override { SystemUIFontUtility::ApplyTo(Object()); }
};

/// Marks the root of a hero's model.
class ModelGame : public Component {};

}  // namespace Marbeck::ScriptsUI

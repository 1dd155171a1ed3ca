#pragma once

#include <functional>
#include <string_view>

#include "platform/core/signal.h"
#include "ui/boxes/item_game.h"
#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUI {

/// A screen that leads on to another.
class ScreenChain {
 public:
  virtual ~ScreenChain() = default;

  virtual void GoToNextScreen() {
    if (nextScreenAction) nextScreenAction();
  }

  std::function<void()> nextScreenAction;
};

class ModeScreen : public UIBoxBase, public ScreenChain {};
class ModeScreenItem : public ItemGame, public ScreenChain {};
class ModeScreenmodel : public ModelGame, public ScreenChain {};

/// Clones templates for the class that holds it, and remembers the last clone.
class ScreenCloner {
 public:
  /// Clones the template under `parent`, keeping its local layout. Null, without effect, for a missing template.
  SceneObject* ShowScreen(std::string_view templateName, SceneObject* parent,
                          std::function<void()> nextScreenAction = {});

  /// Raised before each cloning, with the last clone and the next one's template.
  Signal<SceneObject*, std::string_view> OnScreenChanged;
  Handle<SceneObject> currentScreen;
};

}  // namespace Marbeck::ScriptsUI

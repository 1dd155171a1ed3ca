/*
 * Creates a screen from a named template and remembers it as the current one.
 */
#include "ui/boxes/screen_cloner.h"

#include "platform/core/templates.h"
#include "ui/boxes/system_ui_font_utility.h"

namespace Marbeck::ScriptsUI {

SceneObject* ScreenCloner::ShowScreen(std::string_view templateName, SceneObject* parent,
                                      std::function<void()> nextScreenAction) {
  if (!Templates::Exists(templateName)) return nullptr;
  // Raised before `currentScreen` changes, so listeners get the outgoing screen with the next
  // one's name. An unknown template returns earlier and leaves the current screen in place.
  OnScreenChanged.Raise(currentScreen, templateName);
  SceneObject* clone = Templates::Instantiate(templateName, parent);
  currentScreen = clone;
  if (!clone) return nullptr;
  SystemUIFontUtility::ApplyTo(*clone);
  if (auto* chain = clone->Get<ScreenChain>()) chain->nextScreenAction = std::move(nextScreenAction);
  return clone;
}

}  // namespace Marbeck::ScriptsUI

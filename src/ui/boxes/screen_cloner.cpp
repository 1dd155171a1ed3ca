#include "ui/boxes/screen_cloner.h"

#include "platform/core/templates.h"

namespace Marbeck::ScriptsUI {

SceneObject* ScreenCloner::ShowScreen(std::string_view templateName, SceneObject* parent,
                                      std::function<void()> nextScreenAction) {
  if (!Templates::Exists(templateName)) return nullptr;
  OnScreenChanged.Raise(currentScreen, templateName);
  SceneObject* clone = Templates::Instantiate(templateName, parent);
  currentScreen = clone;
  if (auto* chain = clone ? clone->Get<ScreenChain>() : nullptr) chain->nextScreenAction = std::move(nextScreenAction);
  return clone;
}

}  // namespace Marbeck::ScriptsUI

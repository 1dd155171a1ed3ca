#pragma once

#include <string>
#include <vector>

#include "tests/support/runtime_test.h"
#include "ui/navigation/ui_manager.h"
#include "ui/shell/loading_page.h"

namespace Marbeck {

/// What the shell has done to its boxes and asked of the other layers, in order.
struct Journal {
  std::vector<std::string> entries;
};

/// A fixture with the real cameras, canvases, dimmer and loading page, in which every box is a stand-in with one
/// button in the middle of the screen. The stand-ins and the links to other layers write to the journal.
class ShellTest : public RuntimeTest {
 protected:
  using enum UISceneModuleType;

  ShellTest();

  /// Leaves the box of that `GameGUI` field without a template.
  static void ListBoxesExcept(std::string_view missingField);
  /// Boots and runs until the lobby has been entered and has settled, then empties the journal.
  void EnterLobby();
  void RunUntilPageHides();
  static void Tap(Vec2 canvasPoint = {0, 0});
  static void PressBack();

  static std::vector<std::string> TakeJournal();
  static SceneObject& BoxObject(UISceneModuleType module) { return BoxManager::Current()->BoxOf(module)->Object(); }
  static GlobalConst& State() { return GlobalConst::Instance(); }
};

}  // namespace Marbeck

#pragma once

#include "ui/navigation/box_manager.h"

namespace Marbeck::ScriptsUI {

/// The race scene's box manager: it makes the race's boxes and those of the lobby that a race can open.
class GameUIManager : public BoxManager, public Registered<GameUIManager> {
 public:
  void Init();

 private:
  void OnCreated() override { RegisterInstance(); }

  Routine UIBoxInit();
};

}  // namespace Marbeck::ScriptsUI

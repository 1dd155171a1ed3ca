#pragma once

#include "data/game_gui.h"
#include "platform/core/component.h"

namespace Marbeck::Info {

/// The game's configuration, which both scenes share.
struct MarbeckGameInfo {
  GameGUI& gameGUI;
};

/// The lobby scene's first reader of the profile: publishes the configuration and the selected hero's index.
class ManagerGame : public Component, public Registered<ManagerGame> {
 public:
  static MarbeckGameInfo config() { return {GameGUI::Instance()}; }

  /// The selected hero's index, 0 to 4; the last one known when the profile names none of the five.
  int GetSelectedCharacter();

  int intPlayer = 0;
  int intPlayerData = 0;

 private:
  void OnCreated() override;
};

}  // namespace Marbeck::Info

/*
 * Publishes the instance on creation, then copies the selected hero's index from GameGUI.
 */
#include "data/manager_game.h"

namespace Marbeck::Info {

void ManagerGame::OnCreated() {
  RegisterInstance();
  GetSelectedCharacter();
}

int ManagerGame::GetSelectedCharacter() {
  GameGUI& gameGUI = config().gameGUI;
  // An invalid selection keeps the previous index.
  if (gameGUI.FollowSelectedHero()) intPlayer = intPlayerData = gameGUI.indxPlayer;
  return intPlayerData;
}

}  // namespace Marbeck::Info

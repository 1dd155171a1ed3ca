#pragma once

#include "ui/boxes/screen_cloner.h"

namespace Marbeck::ScriptsUIScene {

/// The box that sells the three stamina packs.
class StrengthControllor : public LobbyPopupBox, public Registered<StrengthControllor> {
 public:
  void Init() override;

  ScreenCloner screens;
};

}  // namespace Marbeck::ScriptsUIScene

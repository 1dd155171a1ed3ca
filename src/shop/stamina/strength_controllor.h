#pragma once

#include "ui/boxes/screen_cloner.h"

namespace Marbeck::ScriptsUIScene {

/// The box that sells the three stamina packs.
class StrengthControllor : public LobbyPopupBox, public Registered<StrengthControllor> {
 public:
  void Init() override;
  void Show() override;
  /// Says, until the box shows again, that the wallet left a pack's purchase unanswered.
  void SayWalletHasNotAnswered();

  ScreenCloner screens;
};

}  // namespace Marbeck::ScriptsUIScene

#pragma once

#include "data/namespaces.h"

namespace Marbeck::ScriptsUI {

/// What other screens need of the lobby screen.
class LobbyView {
 public:
  virtual ~LobbyView() = default;

  void ShowHeroes() { SetHeroesShown(true); }
  void HideHeroes() { SetHeroesShown(false); }
  /// Switches the carousel's container of 3D heroes on or off.
  virtual void SetHeroesShown(bool /*isShown*/) {}
  virtual bool AreHeroesShown() { return false; }
  virtual void RefreshFromPlayerDataAfterSync() {}
};

/// What other screens need of the currency bar.
class CurrencyBar {
 public:
  virtual ~CurrencyBar() = default;

  virtual void ChangeLayer() {}
  virtual void EnsureVisible() {}
};

/// The boxes that must be filled before the lobby's entry opens them.
class LevelScreens {
 public:
  virtual ~LevelScreens() = default;

  virtual void SetLevelBoxModelIndex(int /*index*/) {}
  virtual void InitLevelBox(int /*level*/) {}
  /// Makes the lock tip announce that the endless mode has been unlocked.
  virtual void InitUnlockTip() {}
};

}  // namespace Marbeck::ScriptsUI

#pragma once

#include "data/enums.h"
#include "data/namespaces.h"

namespace Marbeck::ScriptsUIScene {

/// What the gifts need of the hero detail box.
class ShopHeroDetail {
 public:
  virtual ~ShopHeroDetail() = default;

  /// Switches the box's container of 3D heroes on or off.
  virtual void SetHeroesShown(bool /*isShown*/) {}
  virtual bool AreHeroesShown() { return false; }
  /// Fills the one-key full level box for the hero on display.
  virtual void InitFullUpgradeBox() {}
};

/// What the shop needs of the level box.
class ShopLevelBox {
 public:
  virtual ~ShopLevelBox() = default;

  /// Null unless the level box is shown.
  virtual SceneObject* RightColumn() { return nullptr; }
};

/// What the gifts need of the tutorial.
class ShopTutorial {
 public:
  virtual ~ShopTutorial() = default;

  virtual void Show(UIGuideType /*step*/) {}
};

}  // namespace Marbeck::ScriptsUIScene

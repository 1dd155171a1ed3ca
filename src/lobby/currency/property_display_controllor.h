#pragma once

#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUI {

/// The bar at the top of the screen that shows stamina, coins and jewels, each with a way to get more.
class PropertyDisplayControllor : public UIBoxBase, public Registered<PropertyDisplayControllor> {
 public:
  void Init() override;
  void Show() override;
  void Hide() override;

  /// Shows the bar without its slide.
  void EnsureVisible();
  /// Moves the bar to the layer of the current module.
  void ChangeLayer();
  void RefreshFromPlayerData();
};

}  // namespace Marbeck::ScriptsUI

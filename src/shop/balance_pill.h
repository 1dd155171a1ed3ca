#pragma once

#include "data/enums.h"
#include "ui/boxes/ui_view.h"

namespace Marbeck::ScriptsUIScene {

/// Shows how much of a currency the player holds, in the boxes that cover the currency bar.
class BalancePill : public UIView {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override { Refresh(); }
  void OnFrame() override { Refresh(); }
  void Refresh();

  ItemType item_ = ItemType::Jewel;
};

}  // namespace Marbeck::ScriptsUIScene

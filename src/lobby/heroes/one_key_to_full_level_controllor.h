#pragma once

#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUI {

/// The offer to raise a hero to its maximum level at once, for jewels.
class OneKeyToFullLevelControllor : public UIBoxBase, public Registered<OneKeyToFullLevelControllor> {
 public:
  void Init() override;
  void Show() override;
  void Hide() override;
  void Back() override { Close(SoundName::ButtonClick); }

  void InitData(int id);

  /// Set when the box closes; whoever waits for that clears it first.
  bool bOneKeyToFullLevelBoxIsHidden = false;

 private:
  void FillOffer();
  void SetCancelBt(bool isShown) const;
  void GetOnClick();
  void OfferJewels();

  int modelId = 0;
  int fullUpgradeDiamondCost = 0;
  bool hidesCharacterDetailModel = false;
};

}  // namespace Marbeck::ScriptsUI

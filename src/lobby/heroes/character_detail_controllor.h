#pragma once

#include "lobby/heroes/hero_carousel_box.h"

namespace Marbeck::ScriptsUI {

/// The box in which a hero's values are compared with the next level's, and the hero is bought or upgraded.
class CharacterDetailControllor : public HeroCarouselBox, public Registered<CharacterDetailControllor> {
 public:
  void Init() override;
  void Show() override;
  void Hide() override;
  void Back() override;

  void ZaohuanOnClick();
  /// In the lobby, closes the box so that a gift can open over the lobby screen. In a race the box stays.
  void GiveWayToOffer();
  int iCurModelId() const { return ShownId(); }

 private:
  void SetButtonData() override;
  void UpgradeModel(int modelId) override;

  void AllowTurning(bool isAllowed) const;
  void SetModelInfo(int modelId) const;
  void ShowStat(std::string_view row, float current, float next, float maximum) const;
  void UpgradeModelEvent();
  void CompleteUpgradeModelEvent(int modelId) const;
  void OneKeyToFullOnClick() const;
  void BackOnClick();
  void CloseToMainInterface();
};

}  // namespace Marbeck::ScriptsUI

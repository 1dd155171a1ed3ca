#pragma once

#include "lobby/heroes/hero_carousel_box.h"

namespace Marbeck::ScriptsUI {

/// The box before a story race: the level's missions, the choice of a hero, and the start that costs one stamina.
class LevelInfoControllor : public HeroCarouselBox, public Registered<LevelInfoControllor> {
 public:
  void Init() override;
  void Show() override;
  void Hide() override;
  void Back() override;

  /// Fills the box for a level. It must run before the box is shown.
  void InitData(int level);
  void RefreshModelStateDataFromPlayerData() override;
  void StartOnClick();

 private:
  void SetButtonData() override;
  void ShowMissions() const;
  void ShowDrops() const;
  void HideMapGifts();
  void RestoreMapGifts();
  void ShowGuideIfDue() const;
  void BringPanelsIn();
  void DelayCheckGiftBag() const;
  void ChooseDriver();
  void LeaveForRace();

  int levelId = 1;
  Handle<SceneObject> levelSelectGiftButtons;
  bool levelSelectGiftButtonsWereActive = false;
};

}  // namespace Marbeck::ScriptsUI

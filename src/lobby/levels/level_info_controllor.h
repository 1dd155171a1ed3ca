#pragma once

#include "lobby/heroes/hero_carousel_box.h"

namespace Marbeck::ScriptsUI {

/// The box before a story race: the level's missions, the choice of a hero, and the start that costs one stamina.
class LevelInfoControllor : public HeroCarouselBox, public Registered<LevelInfoControllor> {
 public:
  /// Fills the box for a level and shows it.
  static void Open(int level);

  void Init() override;
  void Show() override;
  void Hide() override;
  void Back() override;

  /// Fills the box for a level. It must run before the box is shown.
  void InitData(int level);
  void RefreshModelStateDataFromPlayerData() override;
  void StartOnClick();

 private:
  void OnLateFrame() override;
  void SetButtonData() override;
  void SetHeroShown(bool isShown);
  void ZaohuanEvent();
  void BackOnClick();
  void ShowMissions() const;
  void HideMapGifts();
  void RestoreMapGifts();
  void ShowGuideIfDue();
  void BringPanelsIn();
  void ChooseDriver();
  void LeaveForRace();

  int levelId = 1;
  bool isOfferingStamina_ = false;
  Handle<SceneObject> levelSelectGiftButtons;
  bool levelSelectGiftButtonsWereActive = false;
};

}  // namespace Marbeck::ScriptsUI

#pragma once

#include "lobby/heroes/hero_carousel_box.h"

namespace Marbeck::ScriptsUI {

/// The lobby screen: the hero on show, the two ways into a race, and the doors to every other box.
class MainInterfaceControllor : public HeroCarouselBox, public Registered<MainInterfaceControllor> {
 public:
  void Init() override;
  void Show() override;
  void Hide() override;
  void Back() override;

  /// Turns to that hero at once.
  void SetModelIndex(int index) override;
  void RefreshFromPlayerDataAfterSync();
  void HideFingerGuide() const;
  /// Shows the tutorial step, if any, that has been waiting for today's sign-in.
  void ShowSignedInGuideIfDue(bool isStarterAtFirstLevel);
  /// Selects a tab of the bottom bar; an empty name is "Home".
  void ShowHomeCategory(std::string_view category);

  // The badges. A count of 0 or less hides one. Those of the conversion centre and the exchange are never in sight.
  void SetAchievementCount(int count) const { SetBadge("AchievementCountText", count); }
  void SetConvertCount(int count) const { SetBadge("ConvertCountText", count); }
  void SetTaskCount(int count) const { SetBadge("TaskCountText", count); }
  void SetExchangeActivityCount(int count) const { SetBadge("ExchangeActivityCountText", count); }
  void SetSmashEggCount(int count) const { SetBadge("SmashEggCountText", count); }
  void SetTurnplateCount(int count) const;

  /// Buys a hero who is not owned, and opens the detail box of one who is.
  void ZaohuanOnClick();
  void MaxLevelOnClick();
  /// "Race": the endless run.
  void ClassicGameOnClick();
  /// "Story": the level map.
  void LevelGameOnClick();

 private:
  void OnEnabled() override;
  void SetButtonData() override;
  void ShowModelAnim() override;
  void Turn(int step) override;
  void UpgradeModel(int modelId) override;

  void BindButtons();
  void BindFeatureButtons();
  void CountEntrySoon();
  Routine CheckAutoGiftIE();
  void InitAnim();
  void ShowGuideIfDue();
  void SetRandomModel();
  void ShowZerandorFamily() const;
  void ApplyPurchaseControlLayout() const;
  void SetMonthCardGiftBtn() const;
  void OnHeroUpgradeButtonClick();
  void UpgradeModelEvent();
  void CompleteUpgradeModelEvent() const;
  void ZerandorFamilyOnClick() const;
  void OpenHeroDetail() const;
  void OpenSummon(std::string_view action) const;
  bool IsMainInterfaceReadyForInput(std::string_view action) const;

  double lastHeroUpgradeClickTime = -10;
  RoutineId autoGiftRoutine_{};
};

}  // namespace Marbeck::ScriptsUI

#pragma once

#include <string>
#include <vector>

#include "ui/boxes/ui_box_base.h"

namespace Marbeck::Platform {
struct PointerEvent;
}

namespace Marbeck::ScriptsUI {

class HeroStage;
struct HeroPrice;

/// A box that turns through the heroes, one at a time, by arrows or a swipe, and that follows the profile.
/// Its template holds a `HeroStage`, "PagePoint", "LeftButton", "RightButton" and "SlideArea".
class HeroCarouselBox : public UIBoxBase {
 public:
  /// Builds the heroes, binds the arrows and the swipe, and starts following the profile.
  void Init() override;

  virtual void RefreshModelStateDataFromPlayerData();
  /// Reads the hero states again and picks the hero that the box shows next.
  virtual void SetModelIndex(int index);
  /// Sets the badge "UpgradeCountText" to the number of the shown hero's levels that the player can pay for.
  void SetUpgradeCount();
  void TurnToLeft();
  void TurnToRight();
  void LeftOnClick() { TurnToLeft(); }
  void RightOnClick() { TurnToRight(); }

  int ShownId() const { return modelAllStateIds[modelIndex]; }
  bool IsShownOwned() const;
  bool IsShownAtMaxLevel() const;

  /// The parent of the 3D heroes, which pop-ups switch off while they are open.
  Handle<SceneObject> modelListContainer;
  int modelIndex = 0;

 protected:
  /// Fills the box for the shown hero. It runs after every turn, purchase and change of profile.
  virtual void SetButtonData() = 0;
  /// Lets the shown hero pose now, and once more a few seconds later.
  virtual void ShowModelAnim();
  virtual void Turn(int step);
  virtual void UpgradeModel(int modelId);

  /// Brings the hero at `modelIndex` on stage, with its voice, page dot, data and pose.
  void ShowCurrentHero();
  /// The same without the voice and the pose.
  void RefreshCurrentHero();
  /// Fills the cost group "CoinType" or "JewelType" and hides the other.
  void ShowPrice(const HeroPrice& price, std::string_view action = {}) const;
  /// Shows `count` in a label whose parent is a badge; 0 or less hides the badge.
  void SetBadge(std::string_view label, int count) const;
  void StopVoice() const;
  /// The hero's name, and the level of one who is owned.
  std::string ShownTitle() const;
  int modelCount() const { return static_cast<int>(modelAllStateIds.size()); }
  HeroStage& Stage() const;

  /// The id of each hero type in use, at level 0 when it is not owned.
  std::vector<int> modelAllStateIds;

 private:
  void BindControls();
  void SlideOnDown(const PointerEvent& event);
  void SlideOnUp(const PointerEvent& event);
  void PlayModelAnim() const;
  void PlayVoice() const;

  Vec2 downPos{0};
};

}  // namespace Marbeck::ScriptsUI

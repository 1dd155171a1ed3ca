#pragma once

#include <optional>

#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUI {

/// The corner of a button from which the hand points at it.
enum class DirectionType { LeftUp, RightUp, LeftDown, RightDown };

/// The tutorial: lays a copy of the button to press, a pointing hand and a speech bubble over another screen.
/// Each step's overlay is the child named after the step, and holds a "GuideButton".
class UIGuideControllor : public UIBoxBase, public Registered<UIGuideControllor> {
 public:
  /// Shows a step for which the race has paused. Where there is no guide, the race goes on.
  static void ShowOnTrack(UIGuideType step, int bubbleId);

  void Init() override;
  void Show() override;
  /// Only reports; `Hide(type)` ends a step.
  void Hide() override { ReportHidden(); }

  /// Shows a step, in place of any that is up.
  void Show(UIGuideType type);
  void Hide(UIGuideType type);
  void ShowBubbleTipByID(int id) const;
  /// An `XScale` of -1 mirrors the bubble, but not its text.
  void ShowBubbleTip(std::string tipStr, Vec3 showPos, float XScale) const;

  /// The step that is up.
  std::optional<UIGuideType> guideType;

 private:
  void OnLateFrame() override;

  SceneObject& OverlayOf(UIGuideType step) const;
  void ShowUpgradePrice(UIGuideType step) const;
  void FillOverlay(UIGuideType step) const;
  void SetUpgradeCount(UIGuideType step) const;
  void ShowHandAnim(DirectionType direction) const;
  void FollowRealButton() const;
  void GiveWay(bool isCovered) const;
  void ClearStep();

  void StepOnClick(UIGuideType step);
  void PressInLobby(UIGuideType step);
  void PressInRaceBox(UIGuideType step);
  void Steer(UIGuideType step);
  void UseProp(UIGuideType step);
};

}  // namespace Marbeck::ScriptsUI

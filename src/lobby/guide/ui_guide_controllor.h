#pragma once

#include <optional>

#include "lobby/guide/guide_steps.h"
#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUI {

/// The tutorial: lays a copy of the button to press, a pointing hand and a speech bubble over another screen.
/// Each step's overlay is the child named after the step, and holds a "GuideButton".
class UIGuideControllor : public UIBoxBase, public Registered<UIGuideControllor> {
 public:
  /// Shows a step for which the race has paused. Where there is no guide, the race goes on.
  static void ShowOnTrack(UIGuideType step, int bubbleId);

  void Describe(Fields& fields) override;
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
  /// How the hand stands to its button, and how far back it draws.
  struct HandPose {
    Vec3 position;
    Vec3 rotation;
    Vec3 drawnBack;
  };

  void OnLateFrame() override;

  SceneObject& OverlayOf(UIGuideType step) const;
  void ShowUpgradePrice(UIGuideType step) const;
  void FillOverlay(UIGuideType step) const;
  void SetUpgradeCount(UIGuideType step) const;
  void ShowHandAnim(DirectionType direction) const;
  void FollowRealButton() const;
  void GiveWay(bool isCovered) const;
  void ClearStep();

  /// By direction.
  HandPose handPoses_[4] = {
      {{-40, 35, 0}, {0, 0, 270}, {-60, 55, 0}},
      {{40, 35, 0}, {0, 0, 90}, {60, 55, 0}},
      {{-50, -10, 0}, {0, 0, 330}, {-70, -30, 0}},
      {{50, -10, 0}, {0, 0, 30}, {70, -30, 0}},
  };
};

}  // namespace Marbeck::ScriptsUI

/*
 * Holds the settings and steps of a box's entrance and exit, either of which can slide or scale. A
 * show runs from one of the hide poses to ShowPos and ShowScale; a hide runs from wherever the box
 * is to a hide pose. The two use separate tween ids, so each can be stopped by id.
 */
#pragma once

#include "platform/core/component.h"
#include "platform/core/tween.h"
#include "ui/global_const.h"

namespace Marbeck::ScriptsUI {

/// Animates a box in and out. Devices below `High` quality jump to the end instead.
class UIBoxTween : public Component {
 public:
  enum class ShowMode {
    LeftToRight,
    RightToLeft,
    TopToBottom,
    BottomToTop,
    Enlarge,
    HorizontalEnlarge,
    VerticalEnlarge
  };
  enum class HideMode { LeftToRight, RightToLeft, TopToBottom, BottomToTop, Shrink, HorizontalShrink, VerticalShrink };

  void Describe(Fields& fields) override;

  void ShowUIBoxTween();
  /// Deactivates the object when the animation ends.
  void HideUIBoxTween();

  bool TweenEnabled = true;
  ShowMode ShowTweenMode = ShowMode::LeftToRight;
  // OutBack overshoots the target and settles back; InBack first pulls away from it.
  Ease ShowEaseType = Ease::OutBack;
  float ShowDuration = 0.3f;
  HideMode HideTweenMode = HideMode::LeftToRight;
  Ease HideEasyType = Ease::InBack;
  float HideDuration = 0.3f;
  Vec3 ShowPos = GlobalConst::ShowPos;
  Vec3 LeftHidePos = GlobalConst::LeftHidePos;
  Vec3 RightHidePos = GlobalConst::RightHidePos;
  Vec3 TopHidePos = GlobalConst::TopHidePos;
  Vec3 BottomHidePos = GlobalConst::BottomHidePos;
  Vec3 ShowScale = kOne;
  Vec3 HideScale = kZero;
  // Only y starts at full size, so the box opens sideways from a vertical line.
  Vec3 HorizontalHideScale{0, 1, 0};
  Vec3 VerticalHideScale{1, 0, 0};

 private:
  void Place(Vec3 position, Vec3 scale);
  void KillAnimations();
  void MoveShow(Vec3 from);
  void ScaleShow(Vec3 from);
  void MoveHide(Vec3 to);
  void ScaleHide(Vec3 to);
  void HideWith(Tween& tween);
  void HideCallBack();
  // If Name() returns "Shop", the ids are "ShowShop" and "HideShop". The name must not change
  // while a tween runs, or KillAnimations won't find it.
  std::string ShowId() const { return "Show" + Name(); }
  std::string HideId() const { return "Hide" + Name(); }
};

}  // namespace Marbeck::ScriptsUI

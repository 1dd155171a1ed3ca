/*
 * Shows a box by placing it in a start pose and tweening it to ShowPos and ShowScale, and hides it
 * by tweening from its current pose to a hide pose. Both directions kill the earlier tweens first,
 * since two of them would fight over the same transform. Every hide ends in HideCallBack unless it
 * is interrupted, and that is where the object is deactivated.
 */
#include "ui/boxes/ui_box_tween.h"

#include "platform/core/fields.h"
#include "platform/core/tween.h"
#include "platform/ui/canvas.h"
#include "ui/shell/quality_setting.h"

namespace Marbeck::ScriptsUI {

void UIBoxTween::Describe(Fields& fields) {
  fields("TweenEnabled", TweenEnabled);
  fields("ShowTweenMode", ShowTweenMode);
  fields("ShowEaseType", ShowEaseType);
  fields("ShowDuration", ShowDuration);
  fields("HideTweenMode", HideTweenMode);
  fields("HideEasyType", HideEasyType);
  fields("HideDuration", HideDuration);
  fields("ShowPos", ShowPos);
  fields("LeftHidePos", LeftHidePos);
  fields("RightHidePos", RightHidePos);
  fields("TopHidePos", TopHidePos);
  fields("BottomHidePos", BottomHidePos);
  fields("ShowScale", ShowScale);
  fields("HideScale", HideScale);
  fields("HorizontalHideScale", HorizontalHideScale);
  fields("VerticalHideScale", VerticalHideScale);
}

void UIBoxTween::ShowUIBoxTween() {
  // A hide that this call interrupts has switched touch off, so it is switched on again here.
  Object().GetOrAdd<CanvasGroup>().touchable = true;
  KillAnimations();
  if (!TweenEnabled || !QualitySetting::IsHighQuality()) return Place(ShowPos, ShowScale);
  switch (ShowTweenMode) {
    case ShowMode::LeftToRight:
      return MoveShow(LeftHidePos);
    case ShowMode::RightToLeft:
      return MoveShow(RightHidePos);
    case ShowMode::TopToBottom:
      return MoveShow(TopHidePos);
    case ShowMode::BottomToTop:
      return MoveShow(BottomHidePos);
    case ShowMode::Enlarge:
      return ScaleShow(HideScale);
    case ShowMode::HorizontalEnlarge:
      return ScaleShow(HorizontalHideScale);
    case ShowMode::VerticalEnlarge:
      return ScaleShow(VerticalHideScale);
  }
}

void UIBoxTween::HideUIBoxTween() {
  KillAnimations();
  // With tweens disabled the box keeps its pose and is only deactivated. Quality isn't tested here
  // because HideWith deals with it.
  if (!TweenEnabled) return HideCallBack();
  switch (HideTweenMode) {
    case HideMode::LeftToRight:
      // The mode names the direction of travel: a box at x 0 leaves to x 1000 with the default
      // positions, whereas showing with LeftToRight starts at x -1000.
      return MoveHide(RightHidePos);
    case HideMode::RightToLeft:
      return MoveHide(LeftHidePos);
    case HideMode::TopToBottom:
      return MoveHide(BottomHidePos);
    case HideMode::BottomToTop:
      return MoveHide(TopHidePos);
    case HideMode::Shrink:
      return ScaleHide(HideScale);
    case HideMode::HorizontalShrink:
      return ScaleHide(HorizontalHideScale);
    case HideMode::VerticalShrink:
      return ScaleHide(VerticalHideScale);
  }
}

void UIBoxTween::Place(Vec3 position, Vec3 scale) {
  Object().SetLocalPosition(position);
  Object().SetLocalScale(scale);
}

void UIBoxTween::KillAnimations() {
  Tweens::Kill(ShowId());
  Tweens::Kill(HideId());
}

void UIBoxTween::MoveShow(Vec3 from) {
  // The tween starts from the current pose, so the start must be set first. Setting the scale too
  // matters after a different kind of hide: a box that shrank to zero would otherwise slide in
  // invisibly.
  Place(from, ShowScale);
  Tweens::LocalMove(Object(), ShowPos, ShowDuration).SetEase(ShowEaseType).SetId(ShowId());
}

void UIBoxTween::ScaleShow(Vec3 from) {
  // The position is reset as well, because an earlier hide may have moved the box off the screen.
  Place(ShowPos, from);
  Tweens::Scale(Object(), ShowScale, ShowDuration).SetEase(ShowEaseType).SetId(ShowId());
}

void UIBoxTween::MoveHide(Vec3 to) {
  HideWith(Tweens::LocalMove(Object(), to, HideDuration));
}

void UIBoxTween::ScaleHide(Vec3 to) {
  HideWith(Tweens::Scale(Object(), to, HideDuration));
}

void UIBoxTween::HideWith(Tween& tween) {
  // The box has been closed, so its buttons must not act again while it leaves.
  Object().GetOrAdd<CanvasGroup>().touchable = false;
  tween.SetEase(HideEasyType).SetId(HideId()).OnComplete([this] { HideCallBack(); });
  // Completing the tween jumps to its end and runs HideCallBack, so this must come after the
  // callback is attached.
  if (!QualitySetting::IsHighQuality()) tween.Kill(/*complete=*/true);
}

void UIBoxTween::HideCallBack() {
  Object().GetOrAdd<CanvasGroup>().touchable = true;
  Object().SetActive(false);
}

}  // namespace Marbeck::ScriptsUI

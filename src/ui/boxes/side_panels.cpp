/*
 * Moves the two halves of a box between their places and the hidden positions, either at once
 * through JumpTo or animated through SlideTo. Both ways first kill the running tweens of the
 * object, so an older slide can't pull a half away from its newest target. The completion callback
 * hangs on the right half only; it can speak for the pair because both slides take PlayTime.
 */
#include "ui/boxes/side_panels.h"

#include "platform/core/fields.h"
#include "platform/core/tween.h"
#include "ui/global_const.h"
#include "ui/shell/quality_setting.h"

namespace Marbeck::ScriptsUI {
namespace {

void JumpTo(SceneObject& object, Vec3 position) {
  Tweens::Kill(object);
  object.SetLocalPosition(position);
}

}  // namespace

void SlideTo(SceneObject& object, Vec3 position, std::function<void()> onArrived) {
  if (!QualitySetting::IsHighQuality()) {
    JumpTo(object, position);
    if (onArrived) onArrived();
    return;
  }
  Tweens::Kill(object);
  Tweens::LocalMove(object, position, GlobalConst::PlayTime).SetEase(Ease::OutBack).OnComplete(std::move(onArrived));
}

void SidePanels::Describe(Fields& fields) {
  fields.Required("LeftContent", LeftContent);
  fields.Required("RightContent", RightContent);
  fields("leftPos", leftPos);
  fields("rightPos", rightPos);
}

void SidePanels::Park() {
  JumpTo(*LeftContent, GlobalConst::LeftHidePos);
  JumpTo(*RightContent, GlobalConst::RightHidePos);
}

void SidePanels::JumpIn() {
  JumpTo(*LeftContent, leftPos);
  JumpTo(*RightContent, rightPos);
}

void SidePanels::SlideIn(std::function<void()> onArrived) {
  SlideTo(*LeftContent, leftPos);
  SlideTo(*RightContent, rightPos, std::move(onArrived));
}

void SidePanels::SlideOut() {
  SlideTo(*LeftContent, GlobalConst::LeftHidePos);
  // Below high quality this callback runs inside SlideTo, so the left half must be sent off first
  // to be in place before the box is deactivated.
  SlideTo(*RightContent, GlobalConst::RightHidePos, [this] { Object().SetActive(false); });
}

}  // namespace Marbeck::ScriptsUI

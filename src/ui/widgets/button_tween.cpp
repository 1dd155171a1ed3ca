#include "ui/widgets/button_tween.h"

#include "platform/core/fields.h"
#include "platform/ui/button.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr float deltaTime = 1.0f / 60;

}  // namespace

void ButtonTween::Describe(Fields& fields) {
  fields("onDownScale", onDownScale);
  fields("tweenDuration", tweenDuration);
  fields("canButtonBeHeldDown", canButtonBeHeldDown);
}

void ButtonTween::OnCreated() {
  onUpScale = Object().LocalScale();
  Button& button = Object().GetOrAdd<Button>();
  button.onDown.Connect(this, [this, &button](const PointerEvent&) {
    if (button.Interactable()) Press();
  });
  button.onUp.Connect(this, [this, &button](const PointerEvent&) {
    if (button.Interactable()) ScaleTo(onUpScale);
  });
}

// Only a press that was cut short is undone: a layout may have resized the button while it was away.
void ButtonTween::OnEnabled() {
  internalTweenInProgress = false;
  if (!isAtRest_) Object().SetLocalScale(onUpScale);
  isAtRest_ = true;
}

// The size at rest is taken afresh at each press, for buttons that a layout or the template sizes.
void ButtonTween::Press() {
  if (isAtRest_) onUpScale = Object().LocalScale();
  isAtRest_ = false;
  Object().SetLocalScale(onUpScale);
  ScaleTo(onUpScale * onDownScale);
}

void ButtonTween::ScaleTo(Vec3 target) {
  if (tweenDuration <= 0 || !IsActive()) {
    Object().SetLocalScale(target);
    isAtRest_ = target == onUpScale;
    return;
  }
  tweenStartingScale = Object().LocalScale();
  tweenTargetScale = target;
  if (!internalTweenInProgress) StartRoutine(IEScale());
}

Routine ButtonTween::IEScale() {
  internalTweenInProgress = true;
  co_await IEScaleOnce();
  while (!canButtonBeHeldDown && tweenTargetScale != onUpScale) {
    ScaleTo(onUpScale);
    co_await IEScaleOnce();
  }
  internalTweenInProgress = false;
  isAtRest_ = tweenTargetScale == onUpScale;
}

Routine ButtonTween::IEScaleOnce() {
  for (float tweenTimeElapsed = 0; tweenTimeElapsed < tweenDuration; tweenTimeElapsed += deltaTime) {
    Object().SetLocalScale(Lerp(tweenStartingScale, tweenTargetScale, tweenTimeElapsed / tweenDuration));
    co_await NextFrame();
  }
  Object().SetLocalScale(tweenTargetScale);
}

}  // namespace Marbeck::ScriptsUI

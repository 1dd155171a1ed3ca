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
    if (!button.Interactable()) return;
    Object().SetLocalScale(onUpScale);
    ScaleTo(onDownScale);
  });
  button.onUp.Connect(this, [this, &button](const PointerEvent&) {
    if (button.Interactable()) ScaleTo(onUpScale);
  });
}

void ButtonTween::OnEnabled() {
  internalTweenInProgress = false;
  Object().SetLocalScale(onUpScale);
}

void ButtonTween::ScaleTo(Vec3 target) {
  if (tweenDuration <= 0 || !IsActive()) return Object().SetLocalScale(target);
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
}

Routine ButtonTween::IEScaleOnce() {
  for (float tweenTimeElapsed = 0; tweenTimeElapsed < tweenDuration; tweenTimeElapsed += deltaTime) {
    Object().SetLocalScale(Lerp(tweenStartingScale, tweenTargetScale, tweenTimeElapsed / tweenDuration));
    co_await NextFrame();
  }
  Object().SetLocalScale(tweenTargetScale);
}

}  // namespace Marbeck::ScriptsUI

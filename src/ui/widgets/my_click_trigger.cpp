/*
 * Turns pointer events on a button into signals and a change of size. Press and release raise
 * their signal first, then scale the item from the size kept at creation; a click passes through
 * OnClick, which may drop it before the own event is raised.
 */
#include "ui/widgets/my_click_trigger.h"

#include "platform/core/fields.h"
#include "platform/ui/button.h"
#include "ui/global_const.h"
#include "ui/widgets/button_tween.h"

namespace Marbeck::ScriptsUI {

void MyClickTrigger::Describe(Fields& fields) {
  fields("uiItem", uiItem);
  fields("onDownScale", onDownScale);
}

void MyClickTrigger::OnCreated() {
  if (!uiItem) uiItem = Object();
  // Taken once, so repeated presses scale from the same size and cannot add up.
  onUpScale = uiItem->LocalScale();
  Button& button = Object().GetOrAdd<Button>();
  button.onDown.Connect(this, &MyClickTrigger::OnPress);
  button.onUp.Connect(this, &MyClickTrigger::OnRelease);
  button.onClick.Connect(this, [this] { OnClick(); });
}

void MyClickTrigger::OnPress(const PointerEvent& event) {
  onPointerDown.Raise(event);
  if (ScalesItem()) uiItem->SetLocalScale(onUpScale * onDownScale);
}

void MyClickTrigger::OnRelease(const PointerEvent& event) {
  onPointerUp.Raise(event);
  if (ScalesItem()) uiItem->SetLocalScale(onUpScale);
}

// A press that a ButtonTween animates would be cut short by a jump in size.
bool MyClickTrigger::ScalesItem() const {
  return uiItem && !uiItem->Get<ButtonTween>();
}

void MyClickTrigger::OnClick() const {
  if (GlobalConst::InLobby() && !GlobalConst::Instance().IsUIReady) return;
  MyOwnEventTriggered();
}

}  // namespace Marbeck::ScriptsUI

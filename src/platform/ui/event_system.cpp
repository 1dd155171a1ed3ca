/*
 * Routes pointer, wheel, key and text input to the controls on the canvases. A press begins in
 * Touch or PressButtonWith, is stored in presses_ under its finger, and leaves through Release or
 * Cancel; held keys share this path under negative finger numbers. Each lookup builds a new
 * HitTest, so it goes by the canvases as they are at that moment. Typing goes to the focused field
 * instead.
 */
#include "platform/ui/event_system.h"

#include "platform/ui/button.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_list.h"

namespace Marbeck::Platform {
namespace {

constexpr float kDragThreshold = 10;

/// A held key is a finger of its own.
int FingerOf(Key key) {
  // Key values 0, 1, 2 become -1, -2, -3, which keeps them apart from fingers numbered from zero.
  return -1 - static_cast<int>(key);
}

ScrollList* ListAround(const PointerHandler* handler) {
  ScrollList* list = handler ? handler->Object().GetInParent<ScrollList>() : nullptr;
  return list && list->IsActive() && list->Interactable() ? list : nullptr;
}

}  // namespace

EventSystem::EventSystem() {
  Input& input = Service<Input>();
  input.pointer.Connect(this, &EventSystem::OnPointer);
  input.wheel.Connect(this, &EventSystem::OnWheel);
  input.key.Connect(this, &EventSystem::OnKey);
  input.text.Connect(this, &EventSystem::OnText);
  input.interrupted.Connect(this, &EventSystem::ReleaseAll);
}

InputField* EventSystem::Focused() const {
  // The handle isn't cleared here, so a field that is disabled for a while has the focus again
  // afterwards, unless it moved in between.
  return focused_ && focused_->IsActive() && focused_->Interactable() ? focused_.Get() : nullptr;
}

void EventSystem::SetFocus(InputField* field) {
  focused_ = field;
}

std::vector<EventSystem::TapTarget> EventSystem::TapTargets() const {
  std::vector<TapTarget> targets;
  for (const auto& [handler, center] : HitTest(eventMask_).Reachable()) {
    if (!dynamic_cast<ScrollList*>(handler)) targets.push_back({handler->Name(), CanvasToWindow(center)});
  }
  return targets;
}

void EventSystem::OnPointer(const PointerInput& input) {
  const Vec2 point = WindowToCanvas(input.pixel);
  if (input.action == PointerAction::Down) return Touch(input.finger, point);
  // A finger that went down on no control has no press, and its later moves mean nothing.
  if (!presses_.contains(input.finger)) return;
  // Runs for Up as well, so the control sees the last position before the release.
  Drag(input.finger, point);
  if (input.action == PointerAction::Up) Release(input.finger, point);
}

void EventSystem::OnWheel(Vec2 pixel, float notches) {
  if (ScrollList* list = ListAround(HitTest(eventMask_).At(WindowToCanvas(pixel)))) list->TurnWheel(notches);
}

void EventSystem::OnKey(Key key, KeyAction action) {
  if (action == KeyAction::Up) {
    // The release is placed at the press's start, the button's centre, so it counts as inside if
    // the button can still be hit there.
    if (const auto held = presses_.find(FingerOf(key)); held != presses_.end())
      Release(held->first, held->second.start);
    return;
  }
  if (key == Key::Tab || key == Key::BackTab) return MoveFocus(key == Key::Tab ? 1 : -1);
  // Holding Enter must not submit a field or press a button over and over.
  if (key == Key::Enter && action == KeyAction::Repeat) return;
  InputField* field = Focused();
  if (field) field->Press(key);
  // A focused field keeps every key from the buttons, except Enter when nothing listens to
  // onSubmit.
  const bool usedByField = field && (key != Key::Enter || field->onSubmit.HasHandlers());
  // A key that went down before its button came within reach presses it as soon as it repeats.
  const bool isFresh = action == KeyAction::Down || !presses_.contains(FingerOf(key));
  if (isFresh && !usedByField) PressButtonWith(key);
}

void EventSystem::OnText(std::string_view text) {
  if (InputField* field = Focused()) field->Type(text);
}

// Cancel removes the entry it is given, which is what brings this loop to its end.
void EventSystem::ReleaseAll() {
  while (!presses_.empty()) Cancel(presses_.begin()->first);
}

void EventSystem::Touch(int finger, Vec2 point) {
  Cancel(finger);
  // Has to come before Begin: a touched field takes the focus back in its OnPointerDown.
  focused_ = nullptr;
  PointerHandler* handler = HitTest(eventMask_).At(point);
  ScrollList* list = ListAround(handler);
  if (list) list->Stop();
  // A disabled control doesn't swallow the touch; the list around it can still be dragged.
  if (handler && !handler->Interactable()) handler = list;
  if (handler) Begin(finger, *handler, point);
}

void EventSystem::Begin(int finger, PointerHandler& handler, Vec2 point) {
  // Also ends the press of the former control when Drag hands the finger to a list.
  Cancel(finger);
  // A list or a slider would jump between two fingers, so the later one takes it over.
  const auto holder =
      std::ranges::find_if(presses_, [&](const auto& press) { return press.second.handler == &handler; });
  if (holder != presses_.end() && handler.KeepsDrags()) Cancel(holder->first);
  presses_[finger] = {handler, point};
  handler.OnPointerDown({point});
}

void EventSystem::Drag(int finger, Vec2 point) {
  // A copy, because Begin below removes and replaces the map entry.
  auto [handler, start] = presses_.at(finger);
  if (!handler || !handler->IsActive()) return;
  if (!handler->KeepsDrags() && glm::distance(point, start) > kDragThreshold) {
    if (ScrollList* list = ListAround(handler)) {
      // The list begins at the original point, so it loses none of the movement: after a drag of
      // 12 units it gets the press at the start and then a move of the full 12.
      Begin(finger, *list, start);
      handler = list;
    }
  }
  handler->OnPointerMove({point});
}

void EventSystem::Release(int finger, Vec2 point) {
  // The press leaves the map before the handler runs, so code called from the handler no longer
  // finds it.
  const auto press = presses_.extract(finger);
  PointerHandler* handler = press ? press.mapped().handler.Get() : nullptr;
  // The handler hears of the release in either case; the flag is true just when it is interactable
  // and still topmost under the point.
  if (handler) handler->OnPointerUp({point, handler->Interactable() && HitTest(eventMask_).At(point) == handler});
}

void EventSystem::Cancel(int finger) {
  const auto press = presses_.extract(finger);
  // Reports the start, not the latest position, since the press didn't end in a release by the
  // player.
  if (press && press.mapped().handler) press.mapped().handler->OnPointerUp({press.mapped().start});
}

void EventSystem::PressButtonWith(Key key) {
  const auto controls = HitTest(eventMask_).Reachable();
  // Controls come back to front, so the reverse search gives the key to the button drawn last.
  const auto topmost = std::find_if(controls.rbegin(), controls.rend(), [key](const HitTest::Control& control) {
    const auto* button = dynamic_cast<Button*>(control.handler);
    return button && std::ranges::count(button->keys, key) > 0;
  });
  if (topmost != controls.rend()) Begin(FingerOf(key), *topmost->handler, topmost->center);
}

void EventSystem::MoveFocus(int step) {
  std::vector<InputField*> fields;
  for (const HitTest::Control& control : HitTest(eventMask_).Reachable()) {
    if (auto* field = dynamic_cast<InputField*>(control.handler)) fields.push_back(field);
  }
  if (fields.empty()) return;
  const auto current = std::ranges::find(fields, Focused());
  // Without a reachable focused field, either direction starts at the first.
  if (current == fields.end()) return fields.front()->Focus();
  // Adding the size before the remainder wraps backwards: with three fields, -1 from index 0 gives
  // (0 - 1 + 3) % 3 = 2.
  fields[(current - fields.begin() + step + fields.size()) % fields.size()]->Focus();
}

}  // namespace Marbeck::Platform

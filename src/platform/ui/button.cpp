/*
 * Counts the presses held on a control, so that the first finger down raises onDown and the last
 * one up raises onUp.
 */
#include "platform/ui/button.h"

#include "platform/core/fields.h"

namespace Marbeck::Platform {

void Button::Describe(Fields& fields) {
  PointerHandler::Describe(fields);
  fields("keys", keys);
}

void Button::OnPointerDown(const PointerEvent& event) {
  if (presses_++ == 0) onDown.Raise(event);
}

void Button::OnPointerUp(const PointerEvent& event) {
  if (--presses_ > 0) return;
  onUp.Raise(event);
  // The last finger's event alone decides about the click, which follows onUp.
  if (event.eligibleForClick) onClick.Raise();
}

Color Button::Tint() const {
  constexpr Color kPressedTint{0.88f, 0.88f, 0.88f, 1};
  return presses_ > 0 ? kPressedTint : kWhite;
}

}  // namespace Marbeck::Platform

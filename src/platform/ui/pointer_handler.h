#pragma once

#include "platform/core/component.h"
#include "platform/ui/area.h"

namespace Marbeck::Platform {

struct PointerEvent {
  Vec2 position{0};  ///< In canvas space.
  /// On a release: it came over the control that was pressed, and no list took the touch away.
  bool eligibleForClick = false;
};

/// A control. It is touched in its object's rectangle, and through the touch targets below it.
class PointerHandler : public Component {
 public:
  void Describe(Fields& fields) override;

  /// A control that isn't interactable is drawn grey and swallows touches.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerMove(const PointerEvent&) {}
  /// Follows every press, even if the control was switched off in between.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// Whether a touch that moves stays with this control rather than scrolling the list around it.
  virtual bool KeepsDrags() const { return false; }
  /// Multiplies the colours on and below its object.
  virtual Color Tint() const { return kWhite; }

 private:
  bool interactable_ = true;
};

/// Decides alone where its object is touched: nowhere while it is disabled.
class TouchArea : public Component {
 public:
  /// Zero for the object's rectangle.
  Vec2 size{0};
  Vec2 center{0};

  void Describe(Fields& fields) override;
  Area LocalArea() const;
};

}  // namespace Marbeck::Platform

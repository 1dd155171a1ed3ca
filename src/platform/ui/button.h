#pragma once

#include <vector>

#include "platform/core/signal.h"
#include "platform/input/input.h"
#include "platform/ui/pointer_handler.h"

namespace Marbeck::Platform {

/// A control that is pressed, released and clicked. Several fingers on it count as one press.
class Button : public PointerHandler {
 public:
  Signal<const PointerEvent&> onDown;
  Signal<const PointerEvent&> onUp;
  Signal<> onClick;
  /// Each acts as a finger on the button's centre.
  std::vector<Key> keys;

  void Describe(Fields& fields) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  Color Tint() const override;

 private:
  int presses_ = 0;
};

}  // namespace Marbeck::Platform

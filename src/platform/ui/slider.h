#pragma once

#include "platform/core/signal.h"
#include "platform/ui/pointer_handler.h"

namespace Marbeck::Platform {

class Image;

/// A value from 0 to 1, set by touching along the object's rectangle.
class Slider : public PointerHandler {
 public:
  /// Raised by the player's changes only.
  Signal<float> onChanged;
  Signal<> onReleased;

  void Describe(Fields& fields) override;

  float Value() const { return value_; }
  void SetValue(float value);

  void OnPointerDown(const PointerEvent& event) override { OnPointerMove(event); }
  void OnPointerMove(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { onReleased.Raise(); }
  bool KeepsDrags() const override { return true; }

 private:
  void OnEnabled() override { SetValue(value_); }

  float value_ = 0;
  Handle<Image> fill_;
  Handle<SceneObject> knob_;
};

}  // namespace Marbeck::Platform

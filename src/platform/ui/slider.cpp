/*
 * Turns a touch along the object's width into a value and shows it through the fill and the knob.
 * SetValue raises no signal; OnPointerMove, which presses share, does so after storing the value.
 */
#include "platform/ui/slider.h"

#include "platform/core/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace Marbeck::Platform {

void Slider::Describe(Fields& fields) {
  PointerHandler::Describe(fields);
  fields("value", value_);
  fields("fill", fill_);
  fields("knob", knob_);
}

void Slider::SetValue(float value) {
  value_ = Clamp01(value);
  if (fill_) fill_->fillAmount = value_;
  if (knob_) knob_->SetLocalPosition({Rect::AreaOf(Object()).At({value_, 0.5f}), 0});
}

void Slider::OnPointerMove(const PointerEvent& event) {
  const Area track = Rect::AreaOf(Object());
  const float value = InverseLerp(track.min.x, track.max.x, CanvasToLocal(Object(), event.position).x);
  // NaN is unequal to everything, so the comparison alone would let it through.
  if (value == value_ || std::isnan(value)) return;
  SetValue(value);
  onChanged.Raise(value_);
}

}  // namespace Marbeck::Platform

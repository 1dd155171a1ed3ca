/*
 * Applies only the change in a sine wave since the last frame, which wave_ remembers, so the
 * object's own pose is never stored.
 */
#include "platform/render/animation/motion.h"

#include "platform/core/fields.h"
#include "platform/core/time.h"

namespace Marbeck::Platform {

void Motion::Describe(Fields& fields) {
  fields("spin", spin);
  fields("bob", bob);
  fields("sway", sway);
  fields("pulse", pulse);
  // At 1 or more, the scale factor that OnFrame divides by could reach zero.
  if (std::abs(pulse) >= 1) fields.Reject("must be under 1");
  fields("period", period);
  if (period <= 0) fields.Reject("must be above 0");
  fields("phase", phase);
}

void Motion::OnFrame() {
  phase = Repeat(phase + Time::Delta() / period, 1);
  const float before = std::exchange(wave_, std::sin(2 * kPi * phase));
  SceneObject& object = Object();
  if (spin != kZero || sway != kZero) object.Rotate(spin * Time::Delta() + sway * (wave_ - before));
  if (bob != kZero) object.SetLocalPosition(object.LocalPosition() + bob * (wave_ - before));
  // Last frame's factor is divided out: with a pulse of 0.5, a wave going from 1 to -1 multiplies
  // the scale by 0.5 / 1.5.
  if (pulse != 0) object.SetLocalScale(object.LocalScale() * (1 + pulse * wave_) / (1 + pulse * before));
}

}  // namespace Marbeck::Platform

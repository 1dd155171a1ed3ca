/*
 * Builds the eases from one In curve per family. The Out form is that curve turned half round, and
 * the InOut form joins a half-size In to a half-size Out. Evaluate splits the enum value into
 * family and form by arithmetic, so the order of Ease, Family and Form must agree.
 */
#include "platform/core/ease.h"

#include "platform/core/math.h"

namespace Marbeck::Platform {
namespace {

constexpr float kOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// In the order of Ease, which lists each family's three forms in turn.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Form { In, Out, InOut };

float BounceOut(float t) {
  constexpr float kSpan = 2.75f;
  // A parabola with its lowest point at `floor`. The last arc ends at 1: (2.75 - 2.625) squared is
  // 0.015625, plus 0.984375.
  const auto arc = [t](float centre, float floor) { return std::pow(t * kSpan - centre, 2.0f) + floor; };
  if (t < 1 / kSpan) return arc(0, 0);
  if (t < 2 / kSpan) return arc(1.5f, 0.75f);
  if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

/// The in form; as one half of the in-out form, the elastic and back eases are widened.
float In(Family family, float t, bool halved) {
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      // At 0 this would give 1/1024 rather than 0; Evaluate answers the ends itself, so they are
      // exact.
      return std::exp2(10 * (t - 1));
    case Family::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / (kElasticPeriod * (halved ? 1.5f : 1)));
    case Family::Back:
      return t * t * (t + (t - 1) * kOvershoot * (halved ? 1.525f : 1));
    case Family::Bounce:
      break;
  }
  return 1 - BounceOut(1 - t);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // OutCubic is 7 places after InSine: 7 / 3 is 2, Cubic, and the remainder 1 is Out.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto family = static_cast<Family>(index / 3);
  const auto form = static_cast<Form>(index % 3);
  if (form == Form::In) return In(family, t, false);
  if (form == Form::Out) return 1 - In(family, 1 - t, false);
  // InOutQuad at 0.25 is In(0.5) / 2 = 0.125, and at 0.75 it is 1 - 0.125 = 0.875.
  return t < 0.5f ? In(family, 2 * t, true) / 2 : 1 - In(family, 2 - 2 * t, true) / 2;
}

}  // namespace Marbeck::Platform

/*
 * Works out where a particle is and how it looks at a given moment from values drawn once at its
 * birth. The constructor makes the random choices, and `QuadAt` then computes position, size,
 * colour and turn from the age alone, so frames may be skipped or asked for in any order with the
 * same result. `PositionAt` gives the path, which `QuadAt` samples a second time to find the
 * heading of a particle that faces its motion.
 */
#include "platform/render/particles/particle.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"

namespace Marbeck::Platform {
namespace {

constexpr float kMotionSampleSeconds = 0.01f;
// Widths over the distance from the eye, between which a particle fades away.
constexpr float kWidestClear = 0.55f;
constexpr float kWidestVisible = 0.95f;

float Draw(Vec2 range) {
  return Lerp(range.x, range.y, Random::Cosmetic().Value());
}

// Gives a point of a shape of half size 1, which the constructor scales by `area`. Ring and hoop
// differ only in the axis that `kRight` is turned about.
Vec3 DrawUnitPoint(EmitterShape shape) {
  if (shape == EmitterShape::Ball) return Random::Cosmetic().InsideUnitSphere();
  if (shape == EmitterShape::Box) return {Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})};
  return AngleAxis(Draw({0, 360}), shape == EmitterShape::Ring ? kUp : kForward) * kRight;
}

Vec3 DrawDirection(const ParticleSettings& settings) {
  const Vec3 middle = Normalized(settings.direction);
  if (settings.flat) return AngleAxis(Draw({-settings.spread, settings.spread}), kForward) * middle;
  // Drawing the cosine rather than the angle spreads directions evenly over the cone instead of
  // crowding them at its middle. With a spread of 90 the cosine lies between 0 and 1, and a draw
  // of 0.5 tilts by 60 degrees, not 45.
  const float tilt = glm::degrees(std::acos(Draw({std::cos(glm::radians(settings.spread)), 1})));
  return Quat(kUp, middle) * Euler(tilt, Draw({0, 360}), 0) * kUp;
}

// Needs at least one value. With three values a fraction of 0.75 gives place 1.5, halfway between
// the second and the third. At fraction 1 the index is already the last, and the `min` keeps its
// neighbour inside the list.
template <class T>
T OverLife(const std::vector<T>& values, float fraction) {
  const float place = Clamp01(fraction) * static_cast<float>(values.size() - 1);
  const auto index = static_cast<size_t>(place);
  return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index));
}

/// A camera that drives through smoke would be blinded by it, and pay for every pixel.
float NearFade(Vec3 position, float width, const DrawList& view) {
  if (view.camera().orthographic) return 1;
  const float distance = glm::distance(position, view.Eye());
  // Ten units from the eye, a width of 5.5 is still fully visible, 7.5 is half faded and 9.5 is
  // gone.
  return 1 - InverseLerp(kWidestClear * distance, kWidestVisible * distance, width);
}

}  // namespace

Particle::Particle(const ParticleSettings& settings, double birthTime, const Mat4& emitter)
    : birthTime_(birthTime),
      birthFrame_(emitter),
      life_(Draw(settings.life)),
      size_(Draw(settings.size)),
      angle_(Draw(settings.angle)),
      spin_(Draw(settings.spin)),
      tint_(settings.tints[Random::Cosmetic().Next() % settings.tints.size()]) {
  const Vec3 unitPoint = DrawUnitPoint(settings.shape) * Vec3(1, 1, settings.flat ? 0 : 1);
  start_ = unitPoint * settings.area;
  velocity_ = DrawDirection(settings) * Draw(settings.speed);
  // With no area every particle starts at the centre, which has no direction away from itself, so
  // the unscaled point supplies one.
  velocity_ += Normalized(start_ == kZero ? unitPoint : start_) * Draw(settings.outward);
}

Vec3 Particle::PositionAt(float age, const ParticleSettings& settings, const Mat4& frame) const {
  // The speed decays as exp(-drag * age), and this is its integral. With a drag of 2, one second
  // covers 0.43 seconds' worth of travel, and no age covers more than 0.5. Zero drag would divide
  // by zero, so it takes the plain age.
  const float coasted = settings.drag > 0 ? (1 - std::exp(-settings.drag * age)) / settings.drag : age;
  const Vec3 local = start_ + velocity_ * coasted;
  // Gravity is added after the frame is applied, so a tilted emitter still drops its particles
  // straight down.
  return Vec3(frame * Vec4(local, 1)) - kUp * (settings.gravity * LargestScale(frame) * age * age / 2);
}

Quad Particle::QuadAt(double time, const ParticleSettings& settings, const Mat4& emitter, const DrawList& view) const {
  const Mat4& frame = settings.worldSpace ? birthFrame_ : emitter;
  const auto age = static_cast<float>(time - birthTime_);
  const Vec3 position = PositionAt(age, settings, frame);
  Vec2 size = Vec2(1, settings.aspect) * size_ * OverLife(settings.sizes, age / life_) * LargestScale(frame);

  Vec3 right = view.Right();
  Vec3 up = view.Up();
  if (settings.facing == ParticleFacing::Ground) {
    right = Normalized(frame[0]);
    up = Normalized(frame[2]);
  } else if (settings.facing == ParticleFacing::Motion) {
    // Taken from two positions, so that drag, gravity and the frame's scale all count towards the
    // heading.
    const Vec3 velocity = (PositionAt(age + kMotionSampleSeconds, settings, frame) - position) / kMotionSampleSeconds;
    up = Normalized(velocity);
    // At right angles to both the motion and the line of sight, so the quad turns about its path
    // to show its face.
    right = Normalized(glm::cross(up, view.SightLineTo(position)));
    size.y += settings.stretch * glm::length(velocity);
  }

  Color color = tint_ * OverLife(settings.colors, age / life_);
  if (settings.facing != ParticleFacing::Ground) color.a *= NearFade(position, size.x, view);
  const float angle = glm::radians(angle_ + spin_ * age);
  return {.center = position,
          .right = (right * std::cos(angle) + up * std::sin(angle)) * size.x / 2.0f,
          .up = (up * std::cos(angle) - right * std::sin(angle)) * size.y / 2.0f,
          .color = color};
}

}  // namespace Marbeck::Platform

/*
 * Provides colour parsing, scalar helpers and rotations on top of glm. Angles are in degrees at
 * the interface and radians inside. Normalized gives exactly kZero for a vector too short to have
 * a direction, and the rotation builders test for that to fall back to kNoRotation or another
 * axis.
 */
#include "platform/core/math.h"

#include <charconv>
#include <glm/gtc/quaternion.hpp>

namespace Marbeck::Platform {
namespace {

constexpr float kShortestDirection = 1e-5f;
constexpr float kGimbalLockSine = 0.99999f;

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  unsigned hex = 0;
  const char* end = text.data() + text.size();
  // Stopping before the end means a character that is no hex digit. In "#ff000080" the low byte,
  // 0x80, is the alpha, about 0.5.
  if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
  return text.size() == 7 ? Rgb(hex) : Rgb(hex >> 8, (hex & 0xff) / 255.0f);
}

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

float Repeat(float value, float length) {
  // Repeat(-30, 360) gives 330. Rounding can yield `length` itself, which is why ToEuler applies
  // fmod afterwards.
  return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  // From 350 to 10 this gives 20, and from 10 to 350 it gives -20.
  return turn > 180 ? turn - 360 : turn;
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kShortestDirection ? vector / length : kZero;
}

Quat Euler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  // Applies z first, then x, then y; ToEuler relies on this order.
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const float sinePitch = std::clamp(-axes[2].y, -1.0f, 1.0f);
  Vec3 radians{std::asin(sinePitch), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)};
  // Looking straight up or down, yaw and roll turn about the same axis, so roll is set to 0 and
  // yaw takes the whole turn.
  if (std::abs(sinePitch) > kGimbalLockSine) radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};

  const auto wrap = [](float angle) { return std::fmod(Repeat(glm::degrees(angle), 360), 360.0f); };
  return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 direction = Normalized(axis);
  return direction == kZero ? kNoRotation : glm::angleAxis(glm::radians(degrees), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` was zero or parallel to `forward`; the substitute is picked by steepness so that it can't
  // be parallel too.
  if (x == kZero) x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? -kForward * z.y : kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Inverse(Quat rotation) {
  // The conjugate is the inverse only for a unit quaternion.
  return glm::conjugate(rotation);
}

Quat Slerp(Quat from, Quat to, float t) {
  return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // The columns scale first, then rotate, then move.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Marbeck::Platform

#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <numbers>
#include <optional>
#include <string_view>

#include "platform/core/fwd.h"

// Space is left-handed: x right, y up, z forward. Angles are degrees; Euler angles apply z, then x, then y.
namespace Marbeck::Platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green, blue and alpha from 0 to 1.
using Color = glm::vec4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

/// The colour 0xRRGGBB.
constexpr Color Rgb(unsigned hex, float alpha = 1) {
  return {(hex >> 16 & 0xff) / 255.0f, (hex >> 8 & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
}
/// Reads "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

constexpr float Clamp01(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}
/// Blends with `t` clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}
/// Where `value` lies between `from` and `to`, as 0..1.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
/// Wraps `value` into 0..length.
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
  return Euler({x, y, z});
}
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat Inverse(Quat rotation);
/// Takes the short way, with `t` clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace Marbeck::Platform

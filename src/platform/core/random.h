#pragma once

#include <cstdint>
#include <string>

#include "platform/core/math.h"

namespace Marbeck::Platform {

/// A small generator that gives the same numbers for a seed on every machine.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next();
  /// In 0..1.
  float Value();
  /// From `min` up to but not including `limit`; `min` when the range is empty.
  int Range(int min, int limit);
  float Range(float min, float max);
  Vec3 InsideUnitSphere();

 private:
  std::uint64_t state_;
};

namespace Random {

/// The stream that decides what happens.
RandomStream& Gameplay();
/// The stream for what is only seen or heard, so that presentation never changes a race.
RandomStream& Cosmetic();
/// A name that no other call gives, on this device or another: from the system's entropy, never the clock or a seed.
std::string UniqueName();

inline float Value() {
  return Gameplay().Value();
}
inline int Range(int min, int limit) {
  return Gameplay().Range(min, limit);
}
inline float Range(float min, float max) {
  return Gameplay().Range(min, max);
}

}  // namespace Random
}  // namespace Marbeck::Platform

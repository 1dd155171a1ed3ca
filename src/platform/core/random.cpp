/*
 * Draws numbers from a 64-bit state that Next advances by a fixed step, so a seed fixes the whole
 * sequence. The gameplay and cosmetic streams both derive from the runtime's seed, while
 * UniqueName uses system entropy instead.
 */
#include "platform/core/random.h"

#include <fmt/format.h>

#include <random>

#include "platform/core/runtime.h"

namespace Marbeck::Platform {
namespace {

struct Streams {
  RandomStream seeds{Runtime::Current().Options().seed};
  // Members are initialised in order, so gameplay takes the first derived seed; swapping the two
  // would change what a given seed plays.
  RandomStream gameplay{seeds.Next()};
  RandomStream cosmetic{seeds.Next()};
};

}  // namespace

// SplitMix64.
std::uint64_t RandomStream::Next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

float RandomStream::Value() {
  constexpr std::uint64_t kLargest = (1 << 24) - 1;
  return static_cast<float>(Next() & kLargest) / kLargest;
}

int RandomStream::Range(int min, int limit) {
  if (limit <= min) return min;
  // Widened first, since the difference can exceed an int. Range(2, 5) has a span of 3 and gives
  // 2, 3 or 4.
  const auto span = static_cast<std::uint64_t>(std::int64_t{limit} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Range(float min, float max) {
  return min + (max - min) * Value();
}

Vec3 RandomStream::InsideUnitSphere() {
  // Points outside the sphere are drawn again, so one call may use up 3, 6 or more numbers of the
  // stream.
  while (true) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

RandomStream& Random::Gameplay() {
  return Service<Streams>().gameplay;
}

RandomStream& Random::Cosmetic() {
  return Service<Streams>().cosmetic;
}

std::string Random::UniqueName() {
  std::random_device entropy;
  return fmt::format("{:08x}{:08x}", entropy(), entropy());
}

}  // namespace Marbeck::Platform

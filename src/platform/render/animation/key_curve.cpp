/*
 * Reads vector curves from JSON and samples them at a given time. Read lets through only curves
 * with at least one key and strictly rising times; At and SlopeAt depend on this, as they take the
 * first key for granted and divide by the time between neighbours.
 */
#include "platform/render/animation/key_curve.h"

#include <span>

#include "platform/core/json.h"

namespace Marbeck::Platform {
namespace {

// A single number fills all three axes. An empty list passes the number test but matches neither
// size.
std::optional<Vec3> ReadVector(std::span<const Json> numbers) {
  if (!std::ranges::all_of(numbers, &Json::IsNumber)) return std::nullopt;
  if (numbers.size() == 1) return Vec3(numbers[0].AsFloat());
  if (numbers.size() == 3) return Vec3(numbers[0].AsFloat(), numbers[1].AsFloat(), numbers[2].AsFloat());
  return std::nullopt;
}

}  // namespace

std::optional<KeyCurve> KeyCurve::Read(const Json& value, bool linear) {
  KeyCurve curve;
  curve.linear_ = linear;
  // A plain value is tried first, so [1, 2, 3] is a vector and not a list of keys. It becomes one
  // key at time 0.
  if (const auto constant = value.IsArray() ? ReadVector(value.Items()) : ReadVector({&value, 1})) {
    curve.keys_.push_back({0, *constant});
    return curve;
  }
  for (const Json& key : value.Items()) {
    const std::span numbers(key.Items());
    if (numbers.empty() || !numbers[0].IsNumber()) return std::nullopt;
    const float time = numbers[0].AsFloat();
    const std::optional<Vec3> vector = ReadVector(numbers.subspan(1));
    if (!vector || (!curve.keys_.empty() && time <= curve.EndTime())) return std::nullopt;
    curve.keys_.push_back({time, *vector});
  }
  return curve.keys_.empty() ? std::nullopt : std::optional(curve);
}

Vec3 KeyCurve::At(float time) const {
  // A time exactly on a key makes that key the last one, with t at 0.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  const auto index = static_cast<size_t>(next - keys_.begin());
  const Key& last = keys_[index - 1];
  const float span = next->time - last.time;
  const float t = (time - last.time) / span;
  if (linear_) return Lerp(last.value, next->value, t);
  // The first part eases between the keys, and the second bends the curve to meet SlopeAt at both
  // ends. The span turns slopes per second into slopes per segment.
  return Lerp(last.value, next->value, t * t * (3 - 2 * t)) +
         span * t * (1 - t) * (SlopeAt(index - 1) * (1 - t) - SlopeAt(index) * t);
}

// The harmonic mean of the slopes on both sides, and level where the direction turns.
Vec3 KeyCurve::SlopeAt(size_t index) const {
  if (index == 0 || index + 1 == keys_.size()) return kZero;
  const auto slopeAfter = [this](size_t i) {
    return (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].time - keys_[i].time);
  };
  const Vec3 before = slopeAfter(index - 1);
  const Vec3 after = slopeAfter(index);
  Vec3 slope = kZero;
  for (int axis = 0; axis < 3; ++axis) {
    const float product = before[axis] * after[axis];
    // Slopes of 2 and 6 give 24 / 8 = 3, while 2 and -6 stay level. A positive product also rules
    // out a zero sum.
    if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
  }
  return slope;
}

}  // namespace Marbeck::Platform

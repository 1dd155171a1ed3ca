#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace Marbeck::Platform {

/// A vector that changes over time, through keys.
class KeyCurve {
 public:
  /// Reads one value (a number or `[x, y, z]`) or a list of keys in rising time, each `[t, x, y, z]` or `[t, n]`.
  static std::optional<KeyCurve> Read(const Json& value, bool linear);

  /// Eases through the keys without overshooting them, and holds the first and the last.
  Vec3 At(float time) const;
  float EndTime() const { return keys_.back().time; }

 private:
  struct Key {
    float time;
    Vec3 value;
  };

  Vec3 SlopeAt(size_t index) const;

  std::vector<Key> keys_;
  bool linear_ = false;
};

}  // namespace Marbeck::Platform

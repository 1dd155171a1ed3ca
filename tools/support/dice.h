#pragma once

#include <iterator>

#include "platform/core/random.h"

namespace Marbeck {

/// A seeded stream with the two questions that a tool keeps asking it.
class Dice : public RandomStream {
 public:
  using RandomStream::RandomStream;

  bool OneIn(int times) { return Range(0, times) == 0; }
  /// `choices` must not be empty.
  auto& Among(auto& choices) { return choices[Range(0, static_cast<int>(std::size(choices)))]; }
};

}  // namespace Marbeck

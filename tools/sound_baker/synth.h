#pragma once

#include <cmath>
#include <vector>

#include "recipe.h"

namespace Marbeck::SoundBaker {

constexpr int kSampleRate = 44100;

/// One instant of stereo sound.
struct Frame {
  float left = 0;
  float right = 0;
};

using Sound = std::vector<Frame>;

inline size_t FramesIn(double seconds) {
  return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

/// Plays a clip's notes, without its effects; the same clip always gives the same samples.
Sound Synthesize(const Clip& clip);

}  // namespace Marbeck::SoundBaker

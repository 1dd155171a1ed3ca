/*
 * Synthesises the tones that replace clips which fail to load. Each public function picks a pitch
 * and hands a wave to `Generate`, which samples it and wraps the result as a clip.
 */
#include "ui/audio/fallback_clips.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace Marbeck::ScriptsPublic {
namespace {

using std::numbers::pi;

constexpr int kSampleRate = 22050;

std::uint32_t StableHash(std::string_view text) {
  // Computed by hand because `std::hash` does not promise the same value in every run; overflow
  // simply wraps, as the type is unsigned.
  std::uint32_t hash = 0;
  for (const unsigned char byte : text) hash = hash * 31 + byte;
  return hash;
}

/// `wave` gives the sample at a time in seconds and a progress through the clip from 0 to 1.
template <class Wave>
std::shared_ptr<const AudioClip> Generate(std::string_view audioId, double seconds, Wave wave) {
  std::vector<float> samples(static_cast<std::size_t>(std::lround(seconds * kSampleRate)));
  const auto last = static_cast<double>(samples.size() - 1);
  double index = 0;
  for (float& sample : samples) {
    sample = static_cast<float>(wave(index / kSampleRate, index / last));
    ++index;
  }
  return AudioClip::FromSamples("Generated_" + std::string(audioId), std::move(samples), kSampleRate);
}

}  // namespace

std::shared_ptr<const AudioClip> CreateFallbackSound(std::string_view audioId, bool isLooping) {
  const double hertz = 420 + StableHash(audioId) % 480;
  return Generate(audioId, isLooping ? 0.6 : 0.16, [hertz](double time, double progress) {
    // The second sine is 0 at both ends of the clip, so the tone fades in and out and a loop joins
    // without a click.
    return std::sin(2 * pi * hertz * time) * std::sin(pi * progress) * 0.28;
  });
}

std::shared_ptr<const AudioClip> CreateFallbackMusic(std::string_view audioId) {
  constexpr double kPulseHertz = 1.5;
  const double hertz = audioId == "GameBackground" ? 146.83 : 130.81;
  return Generate(audioId, 4, [hertz](double time, double) {
    const double phase = 2 * pi * hertz * time;
    const double pulse = std::sin(2 * pi * kPulseHertz * time) > 0 ? 1 : 0.65;
    // Six whole pulses fit into the four seconds, so the beat stays even across a loop. The sum
    // cannot exceed 1.7 * 0.16 = 0.272.
    return pulse * (std::sin(phase) + 0.45 * std::sin(1.5 * phase) + 0.25 * std::sin(2 * phase)) * 0.16;
  });
}

}  // namespace Marbeck::ScriptsPublic

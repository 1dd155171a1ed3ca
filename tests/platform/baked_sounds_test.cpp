/*
 * Measures the baked .wav files for loudness, clipping, clicks and gaps. Each side of a file is
 * read into numbers between -1 and 1, from which the helpers derive peaks, levels and steps. Music
 * and looping effects must join end to start, while other sounds must begin and end in near
 * silence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <set>
#include <span>

#include "platform/core/assets.h"
#include "tests/support/runtime_test.h"

namespace Marbeck {
namespace {

constexpr size_t kRate = 44100;
constexpr size_t kWavHeaderBytes = 44;
const std::set<std::string> kMusic{"UIBackground", "GameBackground"};
const std::set<std::string> kLoopingEffects{"Drifting",      "Engine_High", "Engine_Limiter",
                                            "Engine_Middle", "Fuelout",     "ZerandorXiongdi"};

using Samples = std::span<const double>;

// Expects 16-bit stereo right after a header of 44 bytes. The sides alternate, so side 0 takes
// samples 0, 2, 4 and side 1 takes 1, 3, 5.
std::vector<double> ReadSide(const std::filesystem::path& path, size_t side) {
  std::vector<std::int16_t> both((std::filesystem::file_size(path) - kWavHeaderBytes) / 2);
  std::ifstream file(path, std::ios::binary);
  file.seekg(kWavHeaderBytes).read(reinterpret_cast<char*>(both.data()), static_cast<std::streamsize>(both.size() * 2));
  std::vector<double> samples;
  for (size_t i = side; i < both.size(); i += 2) samples.push_back(both[i] / 32768.0);
  return samples;
}

double Peak(Samples samples) {
  // The lowest sample counts by its size: 0.2 and -0.7 give 0.7. The samples must not be empty.
  return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

/// The decibels of every tenth of a second.
std::vector<double> Levels(Samples samples) {
  constexpr size_t kWindow = kRate / 10;
  // Rounds up so that a remainder gets its own window: 4410 samples make one, 4411 make two.
  std::vector<double> levels((samples.size() + kWindow - 1) / kWindow);
  for (size_t i = 0; i < samples.size(); ++i) levels[i / kWindow] += samples[i] * samples[i] / kWindow;
  // The level is that of the mean square, so a constant 0.1 gives 0.01 and thus -20. Complete
  // silence gives minus infinity.
  for (double& level : levels) level = 10 * std::log10(level);
  return levels;
}

double LargestStep(Samples samples) {
  double largest = 0;
  for (size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

void ExpectSeamless(Samples samples) {
  constexpr size_t kNearby = 64;
  // The jump from the last sample back to the first may be no larger than the steps the sound
  // makes near its ends anyway. Both spans need at least 64 samples, which the length check in the
  // test guarantees.
  const double usualStep = std::max(LargestStep(samples.first(kNearby)), LargestStep(samples.last(kNearby)));
  EXPECT_LE(std::abs(samples.front() - samples.back()), usualStep) << "clicks where it loops";
}

void ExpectCleanEnds(Samples samples) {
  EXPECT_LT(std::abs(samples.front()), 0.002) << "starts with a click";
  EXPECT_LT(Peak(samples.last(32)), 0.002) << "ends with a click";
  // The sound must be audible within its first tenth of a second.
  EXPECT_GT(Peak(samples.first(std::min(samples.size(), kRate / 10))), 0.01) << "starts late";
}

using BakedSounds = RuntimeTest;

TEST_F(BakedSounds, AreEvenlyLoudWithoutClippingClicksOrSeams) {
  std::set<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(Assets::BakedDirectory() / "sounds")) {
    if (file.path().extension() != ".wav") continue;
    const std::string name = file.path().stem();
    names.insert(name);
    SCOPED_TRACE(name);
    for (const size_t side : {0, 1}) {
      const std::vector<double> samples = ReadSide(file.path(), side);
      ASSERT_GT(samples.size(), kRate / 20);
      const std::vector<double> levels = Levels(samples);
      EXPECT_LT(Peak(samples), 0.9);
      EXPECT_NEAR(std::ranges::max(levels), -20, 5);
      if (kMusic.contains(name) || kLoopingEffects.contains(name)) {
        ExpectSeamless(samples);
      } else {
        ExpectCleanEnds(samples);
      }
      if (!kMusic.contains(name)) continue;
      EXPECT_GE(samples.size(), 30 * kRate);
      // The last window is left out because it may be only partly filled, which makes its level
      // too low.
      EXPECT_GT(std::ranges::min(std::span(levels).first(levels.size() - 1)), -45) << "has a gap";
    }
  }
  // Without these two checks a missing file, or an empty directory, would pass unnoticed.
  EXPECT_TRUE(std::ranges::includes(names, kMusic));
  EXPECT_TRUE(std::ranges::includes(names, kLoopingEffects));
}

}  // namespace
}  // namespace Marbeck

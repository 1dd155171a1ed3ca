/*
 * Tests how long an audio source counts as playing, and what an open device really puts out. Most
 * tests use no device: they run frames and measure the time until the source falls silent. The
 * last one lets SDL write its output to a file and searches that for the expected samples. The SDL
 * variables must be set before the device is opened, and the fixture removes them so that later
 * tests don't inherit them.
 */
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "tests/support/runtime_test.h"

namespace Marbeck {
namespace {

class Audio : public RuntimeTest {
 protected:
  static constexpr int kRate = 22050;

  // 22050 samples at 22050 per second last one second, and their constant value is easy to
  // recognise in a recording.
  Audio() { source.SetClip(AudioClip::FromSamples("OneSecond", std::vector(kRate, 0.5f), kRate)); }
  ~Audio() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }

  /// Runs until the source falls silent and says how long that took.
  double SecondsLeft() {
    int frames = 0;
    // The limit of 300 frames ends the loop for a source that never stops.
    for (; source.IsPlaying() && frames < 300; ++frames) RunFrames();
    return frames * kFrameSeconds;
  }

  AudioSource& source = Scene::Create("Source").Add<AudioSource>();
};

TEST_F(Audio, WithoutADeviceAClipLastsItsDelayAndItsLengthAtItsPitch) {
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  EXPECT_NEAR(SecondsLeft(), 1, 0.05);
  source.SetPitch(2);
  source.Play(0.25f);
  // A quarter of a second of delay and one second at double speed make 0.25 + 1 / 2 = 0.75.
  EXPECT_NEAR(SecondsLeft(), 0.75, 0.05);
}

TEST_F(Audio, PausingTheSourceOrTheAppHoldsThePlaceInTheClip) {
  source.Play();
  RunSeconds(0.4);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  RunSeconds(2);
  runtime->SetPaused(true);
  source.UnPause();
  RunSeconds(2);
  runtime->SetPaused(false);
  // Only the first 0.4 seconds were heard: the source was paused for the next two seconds and the
  // app for the two after them.
  EXPECT_NEAR(SecondsLeft(), 0.6, 0.05);

  source.Pause();
  source.UnPause();
  EXPECT_FALSE(source.IsPlaying()) << "a finished clip must not come back";
}

TEST_F(Audio, ASourceThatWasOffWhenTheAppResumedStillPlays) {
  runtime->SetPaused(true);
  source.SetEnabled(false);
  runtime->SetPaused(false);
  source.SetEnabled(true);
  source.Play();
  EXPECT_NEAR(SecondsLeft(), 1, 0.05);
}

TEST_F(Audio, ALoopGoesOnUntilItIsStoppedOrItsObjectIsSwitchedOff) {
  source.SetLoop(true);
  source.Play();
  RunSeconds(3);
  EXPECT_TRUE(source.IsPlaying());
  source.Pause();
  // Stopping gives up the held place, so UnPause() has nothing to resume.
  source.Stop();
  source.UnPause();
  EXPECT_FALSE(source.IsPlaying());

  source.Play();
  source.Object().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, BakedClipsAreFoundByNameWithTheirLength) {
  const auto tick = AudioClip::Load("Audio/Fuelout");
  ASSERT_TRUE(tick);
  EXPECT_DOUBLE_EQ(tick->length(), 1);
  EXPECT_FALSE(AudioClip::Load("Fuelout"));
  EXPECT_FALSE(AudioClip::Load("Audio/Missing"));
}

TEST_F(Audio, AMachineWithoutSoundCarriesOnSilently) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  EXPECT_FALSE(Service<AudioDevice>().Open());
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Audio, AnOpenDeviceSoundsBakedAndGeneratedClipsAtTheirVolume) {
  const auto recording = folder.Path() / "speaker.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  ASSERT_TRUE(Service<AudioDevice>().Open());
  // The recording grows while the test runs, so it is read afresh up to 1000 times, 10 ms apart.
  // More than 2000 samples must match, which a few stray values can't reach.
  const auto hears = [&](auto isExpected) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
      std::ifstream file(recording, std::ios::binary);
      std::vector<std::int16_t> samples(std::filesystem::file_size(recording) / 2);
      file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
      if (std::ranges::count_if(samples, isExpected) > 2000) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  };

  source.SetVolume(0.5f);
  source.Play();
  // Samples of 0.5 at volume 0.5 come out at a quarter of full scale, about 8191.
  EXPECT_TRUE(hears([](int sample) { return std::abs(sample - INT16_MAX / 4) < 100; }));
  source.SetClip(AudioClip::Load("Audio/Bomb"));
  source.Play();
  // The generated clip has no negative samples, so these can only come from the baked one.
  EXPECT_TRUE(hears([](int sample) { return sample < -500; }));
}

}  // namespace
}  // namespace Marbeck

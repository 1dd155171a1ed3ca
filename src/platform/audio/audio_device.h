#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"

namespace Marbeck::Platform {

/// The loudspeaker, a service. Until it is opened the game is silent and every call does nothing.
class AudioDevice {
 public:
  AudioDevice();
  ~AudioDevice();

  /// False, with a line in the log, when the machine has no sound device.
  bool Open();

  /// A mixer channel that is the caller's until it releases it.
  int ClaimChannel();
  void ReleaseChannel(int channel);

  void Play(int channel, const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop);
  void SetVolume(int channel, float volume);
  void SetPaused(int channel, bool paused);
  void Stop(int channel);

 private:
  class Mixer;

  std::unique_ptr<Mixer> mixer_;
  std::vector<bool> claimed_;
};

}  // namespace Marbeck::Platform

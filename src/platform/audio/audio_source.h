#pragma once

#include <memory>
#include <optional>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace Marbeck::Platform {

/// Plays one clip at a time. Its state follows the real clock, so it is the same with or without a sound device.
class AudioSource : public Component {
 public:
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  bool loop() const { return loop_; }
  float volume() const { return volume_; }
  float pitch() const { return pitch_; }

  /// Stops whatever was playing.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  /// From 0 to 1; heard at once.
  void SetVolume(float volume);
  /// Set the loop and the pitch (1 is the clip's own) before `Play`.
  void SetLoop(bool loop) { loop_ = loop; }
  void SetPitch(float pitch) { pitch_ = pitch; }

  /// Starts the clip from its beginning, after `delay` seconds.
  void Play(float delay = 0);
  void Pause();
  void UnPause();
  void Stop();

  /// True during the delay too, and false while paused.
  bool IsPlaying() const { return !paused_ && IsUnderWay(); }
  bool IsPaused() const { return paused_; }

 protected:
  void OnFrame() override { SoundIfDue(); }
  void OnAppPause(bool /*paused*/) override { RefreshHold(); }
  void OnDisabled() override { Stop(); }

 private:
  bool IsUnderWay() const;
  /// Seconds since the clip began, negative during the delay.
  double Elapsed() const;
  void SoundIfDue();
  void RefreshHold();

  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  float pitch_ = 1;

  bool paused_ = false;
  std::optional<double> startTime_;
  std::optional<double> heldSince_;
  std::optional<int> channel_;
};

}  // namespace Marbeck::Platform

/*
 * Tracks a clip by the real clock and lets the device follow. Play sets the start time, and a
 * channel is claimed once that time has come and nothing holds the source. Stop clears the start
 * time, the hold and the channel together, so Play and SetClip call it first.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_device.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"

namespace Marbeck::Platform {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (channel_) Service<AudioDevice>().SetVolume(*channel_, volume_);
}

void AudioSource::Play(float delay) {
  Stop();
  if (!clip_ || !IsActive()) return;
  startTime_ = Time::Real() + std::max(delay, 0.0f);
  RefreshHold();
  SoundIfDue();
}

void AudioSource::Pause() {
  // A clip that has already ended isn't paused, so IsPaused stays false for it.
  paused_ = IsUnderWay();
  RefreshHold();
}

void AudioSource::UnPause() {
  paused_ = false;
  RefreshHold();
}

void AudioSource::Stop() {
  // The device may have gone first when the runtime shuts down.
  if (auto* device = FindService<AudioDevice>(); device && channel_) device->ReleaseChannel(*channel_);
  channel_.reset();
  startTime_.reset();
  heldSince_.reset();
  paused_ = false;
}

bool AudioSource::IsUnderWay() const {
  // At pitch 2 a clip of 3 seconds is over after 1.5. A start time implies a clip: Play checks for
  // one, and SetClip stops before it replaces it.
  return startTime_ && (loop_ || Elapsed() * pitch_ < clip_->length());
}

double AudioSource::Elapsed() const {
  return heldSince_.value_or(Time::Real()) - *startTime_;
}

void AudioSource::SoundIfDue() {
  // The channel is kept after the clip ends, until Stop, which keeps OnFrame from starting the
  // clip again.
  if (!startTime_ || channel_ || heldSince_ || Elapsed() < 0) return;
  auto& device = Service<AudioDevice>();
  channel_ = device.ClaimChannel();
  device.SetVolume(*channel_, volume_);
  device.Play(*channel_, clip_, pitch_, loop_);
}

// The source is held while it or the whole app is paused, and goes on only when neither is.
// Releasing moves the start by the time held: started at 10, held at 12 and released at 15, it
// counts as started at 13, still 2 seconds in.
void AudioSource::RefreshHold() {
  const bool hold = paused_ || Runtime::Current().IsPaused();
  if (!startTime_ || hold == heldSince_.has_value()) return;
  if (hold) {
    heldSince_ = Time::Real();
  } else {
    *startTime_ += Time::Real() - *heldSince_;
    heldSince_.reset();
  }
  if (channel_) Service<AudioDevice>().SetPaused(*channel_, hold);
}

}  // namespace Marbeck::Platform

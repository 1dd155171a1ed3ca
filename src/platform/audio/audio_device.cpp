/*
 * Plays clips through SDL_mixer on numbered channels that callers claim and release. A clip is
 * converted at its first use at a given pitch to the one format the device was opened with, and
 * the result is kept until the Mixer goes. The Mixer exists only while the device is open, but the
 * list of claimed channels is kept apart from it, so numbers handed out before Open stay valid
 * after it.
 */
#include "platform/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

#include "platform/core/log.h"

namespace Marbeck::Platform {
namespace {

constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;

/// The samples in the mixer's format, or none when they can't be converted.
std::vector<Uint8> Convert(std::span<const std::byte> samples, SDL_AudioFormat format, Uint8 channels, int rate) {
  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
      SDL_NewAudioStream(format, channels, rate, MIX_DEFAULT_FORMAT, kOutputChannels, kOutputRate),
      SDL_FreeAudioStream);
  if (!stream) return {};
  SDL_AudioStreamPut(stream.get(), samples.data(), static_cast<int>(samples.size()));
  // Without the flush the stream may hold back the last samples while it waits for more input, and
  // the end of the sound would be cut.
  SDL_AudioStreamFlush(stream.get());
  std::vector<Uint8> converted(SDL_AudioStreamAvailable(stream.get()));
  SDL_AudioStreamGet(stream.get(), converted.data(), static_cast<int>(converted.size()));
  return converted;
}

/// The mixer has no pitch control, so a pitch is a different rate to read the clip at.
std::vector<Uint8> Decode(const AudioClip& clip, float pitch) {
  // A clip of 22050 samples per second at pitch 2 is declared as 44100, so it converts to half as
  // many output frames and plays twice as fast and an octave higher.
  const int rate = static_cast<int>(std::lround(static_cast<float>(clip.sampleRate()) * pitch));
  if (clip.file().empty()) return Convert(std::as_bytes(std::span(clip.samples())), AUDIO_F32SYS, 1, rate);

  SDL_AudioSpec wave{};
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV(clip.file().c_str(), &wave, &bytes, &size)) return {};
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
  return Convert(std::as_bytes(std::span(bytes, size)), wave.format, wave.channels, rate);
}

}  // namespace

/// The open device and the clips decoded for it.
class AudioDevice::Mixer {
 public:
  // Closing the device first ends the mixing. The chunks it reads from are members, which are
  // destroyed only after this body.
  ~Mixer() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  /// Null when the clip can't be decoded.
  Mix_Chunk* ChunkOf(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    // The key holds the clip, so no other clip can take its address while the entry lives. A
    // failed decode is kept too, as empty bytes: it is logged once and gives null from then on.
    const auto [entry, isNew] = decoded_.try_emplace({clip, pitch});
    auto& [bytes, chunk] = entry->second;
    if (isNew) {
      bytes = Decode(*clip, pitch);
      // The chunk points into the bytes beside it. That holds because map entries don't move and
      // the bytes aren't changed after this.
      chunk = {.abuf = bytes.data(), .alen = static_cast<Uint32>(bytes.size()), .volume = MIX_MAX_VOLUME};
      if (bytes.empty()) Log::Error("Can't play the sound {}: {}", clip->name(), SDL_GetError());
    }
    return bytes.empty() ? nullptr : &chunk;
  }

 private:
  struct Decoded {
    std::vector<Uint8> bytes;
    Mix_Chunk chunk;
  };

  std::map<std::pair<std::shared_ptr<const AudioClip>, float>, Decoded> decoded_;
};

AudioDevice::AudioDevice() = default;
// Defined here because deleting the Mixer needs its full definition, which the header doesn't
// have.
AudioDevice::~AudioDevice() = default;

bool AudioDevice::Open() {
  if (mixer_) return true;
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // The final 0 allows no change of format, so SDL converts for other hardware itself and the
  // target that Convert assumes stays right.
  if (!hasDriver ||
      Mix_OpenAudioDevice(kOutputRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames, nullptr, 0) != 0) {
    Log::Info("No sound device, so the game is silent: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mixer_ = std::make_unique<Mixer>();
  // Channels claimed while there was no mixer get their place now, under the same numbers.
  if (!claimed_.empty()) Mix_AllocateChannels(static_cast<int>(claimed_.size()));
  return true;
}

int AudioDevice::ClaimChannel() {
  // The lowest free number is reused: with 0 and 2 taken it is 1. When all are taken the search
  // ends at the size, which is the index that the next line adds.
  const auto channel = static_cast<std::size_t>(std::find(claimed_.begin(), claimed_.end(), false) - claimed_.begin());
  if (channel == claimed_.size()) claimed_.push_back(false);
  claimed_[channel] = true;
  if (mixer_) Mix_AllocateChannels(static_cast<int>(claimed_.size()));
  return static_cast<int>(channel);
}

void AudioDevice::ReleaseChannel(int channel) {
  // Halted before the number is free, so the next owner doesn't inherit a sound.
  Stop(channel);
  claimed_[channel] = false;
}

void AudioDevice::Play(int channel, const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop) {
  if (!mixer_) return;
  // The mixer counts repeats after the first playing: 0 plays once and -1 repeats without end.
  if (Mix_Chunk* chunk = mixer_->ChunkOf(clip, pitch)) Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void AudioDevice::SetVolume(int channel, float volume) {
  if (mixer_) Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void AudioDevice::SetPaused(int channel, bool paused) {
  if (!mixer_) return;
  if (paused) {
    Mix_Pause(channel);
  } else {
    Mix_Resume(channel);
  }
}

void AudioDevice::Stop(int channel) {
  if (mixer_) Mix_HaltChannel(channel);
}

}  // namespace Marbeck::Platform

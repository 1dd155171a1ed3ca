/*
 * Makes clips in two ways: Load reads only the header of a baked WAV file and keeps its path,
 * while FromSamples keeps the samples and leaves the path empty. AudioDevice's decoder tells the
 * two apart by that empty path. Both return a pointer to const, so a shared clip doesn't change.
 */
#include "platform/audio/audio_clip.h"

#include <cstdint>
#include <fstream>

#include "platform/core/assets.h"
#include "platform/core/log.h"

namespace Marbeck::Platform {
namespace {

constexpr std::string_view kResourcePrefix = "Audio/";

/// The start of a plain PCM WAV file, which is what the build bakes.
struct WavHeader {
  // RIFF heading, format chunk heading, encoding and channel count: 12 + 8 + 2 + 2 = 24 bytes. The
  // fields must match the file byte for byte, 44 in all with no padding.
  char riffAndFormatTags[24];
  std::uint32_t sampleRate;
  std::uint32_t bytesPerSecond;
  char frameLayout[4];
  char dataTag[4];
  std::uint32_t dataBytes;
};

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view resource) {
  if (!resource.starts_with(kResourcePrefix)) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = resource.substr(kResourcePrefix.size());
  clip->file_ = Assets::BakedDirectory() / "sounds" / (clip->name_ + ".wav");
  std::ifstream file(clip->file_, std::ios::binary);
  if (!file) return nullptr;

  WavHeader header{};
  file.read(reinterpret_cast<char*>(&header), sizeof header);
  if (!file || std::string_view(header.dataTag, sizeof header.dataTag) != "data" || header.bytesPerSecond == 0) {
    Log::Error("{} is not a plain WAV file", clip->file_.string());
    return nullptr;
  }
  clip->sampleRate_ = static_cast<int>(header.sampleRate);
  // 176400 bytes of data at 88200 bytes per second last 2 seconds.
  clip->length_ = static_cast<double>(header.dataBytes) / header.bytesPerSecond;
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int sampleRate) {
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  clip->length_ = static_cast<double>(samples.size()) / sampleRate;
  clip->sampleRate_ = sampleRate;
  clip->samples_ = std::move(samples);
  return clip;
}

}  // namespace Marbeck::Platform

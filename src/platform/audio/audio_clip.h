#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/fwd.h"

namespace Marbeck::Platform {

/// A sound that an AudioSource can play: a baked file, whose samples only the sound device reads, or generated samples.
class AudioClip {
 public:
  /// The baked clip "Audio/NAME", or null when there is none.
  static std::shared_ptr<const AudioClip> Load(std::string_view resource);
  /// Mono samples between -1 and 1.
  static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<float> samples, int sampleRate);

  const std::string& name() const { return name_; }
  /// In seconds.
  double length() const { return length_; }
  int sampleRate() const { return sampleRate_; }
  /// Empty for a baked clip.
  const std::vector<float>& samples() const { return samples_; }
  /// Empty for a generated clip.
  const std::filesystem::path& file() const { return file_; }

 private:
  std::string name_;
  double length_ = 0;
  int sampleRate_ = 0;
  std::vector<float> samples_;
  std::filesystem::path file_;
};

}  // namespace Marbeck::Platform

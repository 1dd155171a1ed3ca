#pragma once

#include <filesystem>

#include "synth.h"

namespace Marbeck::SoundBaker {

/// Gives a synthesized clip its effects, its clean ends or seamless loop and its loudness, and writes it as a WAV file.
void Master(const Clip& clip, Sound sound, const std::filesystem::path& file);

}  // namespace Marbeck::SoundBaker

#pragma once

#include <memory>
#include <string_view>

#include "data/namespaces.h"
#include "platform/audio/audio_clip.h"

namespace Marbeck::ScriptsPublic {

/// A short tone, of a pitch fixed by the id, that stands in for a missing sound.
std::shared_ptr<const AudioClip> CreateFallbackSound(std::string_view audioId, bool isLooping);
/// Four seconds of a pulsing chord that stand in for missing music.
std::shared_ptr<const AudioClip> CreateFallbackMusic(std::string_view audioId);

}  // namespace Marbeck::ScriptsPublic

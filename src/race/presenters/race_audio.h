#pragma once

#include <string>

#include "data/namespaces.h"
#include "platform/core/service.h"
#include "ui/audio/audio_names.h"

namespace Marbeck::ScriptsGameScene {

/// The sounds of the race.
class RaceAudio {
 public:
  virtual ~RaceAudio() = default;

  virtual void PlaySound(SoundName /*sound*/) {}
  virtual void PlaySoundByName(const std::string& /*name*/) {}
  /// Switched on at every step of a drift.
  virtual void SetDrifting(bool /*isDrifting*/) {}
  /// Music and sound effects alike.
  virtual void SetPaused(bool /*isPaused*/) {}
};

inline void PlayRaceSound(SoundName sound) {
  Service<RaceAudio>().PlaySound(sound);
}

}  // namespace Marbeck::ScriptsGameScene

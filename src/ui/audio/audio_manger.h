#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "ui/audio/audio_names.h"

namespace Marbeck::Platform {
class AudioClip;
class AudioSource;
}  // namespace Marbeck::Platform

namespace Marbeck::ScriptsPublic {

/// The game's audio service: one music channel and as many sound channels as are needed, across scenes.
class AudioManger : public Component {
 public:
  /// The most copies of one sound that play at once.
  static constexpr int MaxSoundNum = 3;

  static AudioManger& Instance();

  /// Reading a volume also mirrors it into the preferences.
  float MusicVolume() const;
  float SoundVolume() const;
  void SetMusicVolume(float volume);
  void SetSoundVolume(float volume);

  void PlaySound(SoundName sound);
  void PlaySound(std::string_view audioId, float volumn = 1, float delay = 0);
  void PlaySoundByName(std::string_view soundName);
  void StopSound(SoundName sound);
  void StopSound(std::string_view audioId);
  void StopSoundByName(std::string_view soundName) { StopSound(soundName); }
  /// Plays the sound unless a drift is already sounding.
  void PlayDriftSound(SoundName sound);
  void StopDriftSound(SoundName sound);

  void PlayMusic(MusicName music);
  void PlayMusic(std::string_view audioId);
  void StopMusic();

  void PauseMusic();
  void UnPauseMusic();
  void PauseSound();
  void UnPauseSound();
  void PauseAll();
  void UnPauseAll();
  void StopAll();

 private:
  /// Pickups in quick succession, whose numbered clips climb a scale.
  struct PickupRun {
    std::string_view clipPrefix;
    int lastNumber;
    int nextNumber = 0;
    double lastTime = 0;  // 0 while no run is under way
  };

  void InitializeAudio();
  AudioSource& AddSoundSource();
  AudioSource& FreeSoundSource();
  int CountPlaying(std::string_view audioId) const;
  void PlayPickup(PickupRun& run);
  std::shared_ptr<const AudioClip> GetAudioClip(std::string_view audioId, bool isMusic);

  PickupRun coinRun_{.clipPrefix = "Get", .lastNumber = 14};
  PickupRun powerRun_{.clipPrefix = "GetPower", .lastNumber = 5};
  float music_ = 0;
  float sound_ = 0;
  Handle<AudioSource> musicSource_;
  std::vector<Handle<AudioSource>> soundSources_;
  std::map<std::string, std::shared_ptr<const AudioClip>> clipCache_;
  bool soundPaused_ = false;
  bool musicPaused_ = false;
  bool isPlayDriftSound_ = false;
};

inline void PlaySound(SoundName sound) {
  AudioManger::Instance().PlaySound(sound);
}

}  // namespace Marbeck::ScriptsPublic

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

  void PlaySound(SoundName soundName);
  void PlaySound(std::string_view audioId, float volumn = 1, float delay = 0);
  void PlaySoundByName(std::string_view soundName);
  void StopSound(SoundName soundName);
  void StopSound(std::string_view audioId);
  void StopSoundByName(std::string_view soundName) { StopSound(soundName); }
  /// Plays the sound unless a drift is already sounding.
  void PlayDriftSound(SoundName soundName);
  void StopDriftSound(SoundName soundName);

  void PlayMusic(MusicName musicName);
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
  void InitializeAudio();
  AudioSource& AddSoundSource();
  AudioSource& FreeSoundSource();
  int CountPlaying(std::string_view audioId) const;
  /// Pickups in quick succession climb a scale of numbered clips. `lastTime` is 0 while no run is under way.
  void PlayPickup(std::string_view clipPrefix, int lastNumber, int& nextNumber, double& lastTime);
  std::shared_ptr<const AudioClip> GetAudioClip(std::string_view audioId, bool isMusic);

  int coinSoundNum = 0;
  double currentTime = 0;
  int powerSoundNum = 0;
  double currentPowerTime = 0;
  float music = 0;
  float sound = 0;
  Handle<AudioSource> musicSource;
  std::vector<Handle<AudioSource>> soundSources;
  std::map<std::string, std::shared_ptr<const AudioClip>> clipCache;
  bool soundPaused = false;
  bool musicPaused = false;
  bool isPlayDriftSound = false;
};

inline void PlaySound(SoundName soundName) {
  AudioManger::Instance().PlaySound(soundName);
}

}  // namespace Marbeck::ScriptsPublic

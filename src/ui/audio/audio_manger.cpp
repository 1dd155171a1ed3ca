/*
 * Plays music and sound effects through one service object that outlives scene changes. A sound
 * request becomes a clip name, passes the profile's sound switch and the limit on copies, takes an
 * idle channel or a new one, and gets its clip from a cache that falls back to a generated tone.
 * The channel's object is renamed to the clip, and counting and stopping find sounds by that name.
 * `Instance` must come first, because it runs `InitializeAudio`, which creates the music source
 * that the volume, pause and stop methods rely on.
 */
#include "ui/audio/audio_manger.h"

#include <algorithm>
#include <array>

#include "data/profile/player_data.h"
#include "data/tools/id_tool.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/storage/preferences.h"
#include "ui/audio/fallback_clips.h"

namespace Marbeck::ScriptsPublic {
namespace {

constexpr std::string_view MusicPref = "MusicVolume";
constexpr std::string_view SoundPref = "SoundVolume";
constexpr double repeatSoundTimeGap = 0.5;
constexpr int coinSoundQuantity = 14;
constexpr int powerSoundQuantity = 6;
constexpr int kFemaleHeroType = 5;
constexpr std::array kLoopingSounds{SoundName::Drifting,      SoundName::Engine_High, SoundName::Engine_Limiter,
                                    SoundName::Engine_Middle, SoundName::Fuelout,     SoundName::ZerandorXiongdi};

struct AudioPool {
  Handle<AudioManger> instance;
};

bool IsLooping(std::string_view audioId) {
  return std::ranges::any_of(kLoopingSounds, [&](SoundName soundName) { return EnumName(soundName) == audioId; });
}

std::string InSelectedHeroVoice(SoundName soundName) {
  const bool isFemale = IDTool::GetModelType(PlayerData::Instance().GetSelectedModel()) == kFemaleHeroType;
  // `Fly` becomes "FlyFemale" for a model of type 5 and "FlyMale" for the rest.
  return fmt::format("{}{}", EnumName(soundName), isFemale ? "Female" : "Male");
}

}  // namespace

AudioManger& AudioManger::Instance() {
  Handle<AudioManger>& instance = Service<AudioPool>().instance;
  if (!instance) {
    SceneObject* container = Templates::Instantiate("Audio/AudioContainer");
    // A bare object stands in for a missing template, so the service exists either way.
    if (!container) container = &Scene::Create("AudioContainer");
    container->KeepAcrossScenes();
    instance = container->Add<AudioManger>();
    instance->InitializeAudio();
  }
  return *instance;
}

// Runs again before sounds and music start, so each step does only what is still undone. A volume
// of 0 counts as not loaded and is read from the profile again, which is where the setters store
// it.
void AudioManger::InitializeAudio() {
  if (!musicSource) {
    musicSource = Scene::Create("MusicSource", &Object()).Add<AudioSource>();
    musicSource->SetLoop(true);
  }
  while (std::ssize(soundSources) < 2 * MaxSoundNum) AddSoundSource();
  if (music <= 0) music = Clamp01(PlayerData::Instance().GetMusicVolume());
  if (sound <= 0) sound = Clamp01(PlayerData::Instance().GetSoundVolume());
}

float AudioManger::MusicVolume() const {
  Service<Preferences>().SetFloat(MusicPref, music);
  return music;
}

float AudioManger::SoundVolume() const {
  Service<Preferences>().SetFloat(SoundPref, sound);
  return sound;
}

void AudioManger::SetMusicVolume(float volume) {
  music = Clamp01(volume);
  musicSource->SetVolume(music);
  PlayerData::Instance().SetMusicVolume(music);
}

void AudioManger::SetSoundVolume(float volume) {
  sound = Clamp01(volume);
  for (AudioSource* source : soundSources) source->SetVolume(sound);
  PlayerData::Instance().SetSoundVolume(sound);
}

void AudioManger::PlaySound(SoundName soundName) {
  switch (soundName) {
    case SoundName::Get:
      // The number passed is that of the last clip, not a count: coins climb from "Get0" to
      // "Get14", power pickups from "GetPower0" to "GetPower5".
      return PlayPickup("Get", coinSoundQuantity, coinSoundNum, currentTime);
    case SoundName::GetPower:
      return PlayPickup("GetPower", powerSoundQuantity - 1, powerSoundNum, currentPowerTime);
    case SoundName::Fly:
    case SoundName::SecondJump:
    case SoundName::Exert:
      return PlaySound(InSelectedHeroVoice(soundName));
    default:
      return PlaySound(EnumName(soundName));
  }
}

void AudioManger::PlaySound(std::string_view audioId, float volumn, float delay) {
  // The member `Null` arrives here as its own name, which is why that text is silent too.
  if (!PlayerData::Instance().GetSoundState() || audioId.empty() || audioId == "Null") return;
  InitializeAudio();
  // With three copies playing, a fourth request is dropped, not queued.
  if (CountPlaying(audioId) >= MaxSoundNum) return;

  AudioSource& source = FreeSoundSource();
  source.Object().SetName(std::string(audioId));
  source.SetClip(GetAudioClip(audioId, false));
  source.SetLoop(IsLooping(audioId));
  // The call's volume scales the player's setting: 0.5 at a setting of 0.8 plays at 0.4.
  source.SetVolume(Clamp01(volumn) * SoundVolume());
  source.SetPitch(1);
  source.Play(std::max(delay, 0.0f));
}

void AudioManger::PlaySoundByName(std::string_view soundName) {
  // Goes through the enum overload, so that "Get" or "Fly" finds its numbered or voiced clip; the
  // text overload would look the name up as it stands.
  if (const auto member = ParseEnum<SoundName>(soundName)) return PlaySound(*member);
  Log::Warning("[VelmoraAudio] Unknown sound name: {}", soundName);
}

void AudioManger::PlayPickup(std::string_view clipPrefix, int lastNumber, int& nextNumber, double& lastTime) {
  const double now = Time::Now();
  const bool isUnderWay = lastTime != 0;
  // Pickups at the very same time count as one and do not push the scale up.
  if (isUnderWay && now == lastTime) return;

  // From a fresh start, pickups at 1.0, 1.2 and 1.4 seconds play clips 0, 1 and 2. One at 2.0
  // comes 0.6 after the last, past the gap of 0.5, and starts at 0 again.
  const bool hasLapsed = isUnderWay && now - lastTime >= repeatSoundTimeGap;
  if (hasLapsed) nextNumber = 0;
  PlaySound(fmt::format("{}{}", clipPrefix, nextNumber));
  nextNumber = std::min(nextNumber + 1, lastNumber);
  lastTime = hasLapsed ? 0 : now;
}

void AudioManger::StopSound(SoundName soundName) {
  StopSound(EnumName(soundName));
}

void AudioManger::StopSound(std::string_view audioId) {
  // There is no early exit, because several channels may carry the same name.
  for (AudioSource* source : soundSources) {
    if (source->Name() != audioId) continue;
    source->Stop();
    source->SetClip(nullptr);
  }
}

void AudioManger::PlayDriftSound(SoundName soundName) {
  // The exchange sets the flag and returns its old value, so repeated calls during a drift do
  // nothing until `StopDriftSound` or `StopAll` clears it.
  if (!std::exchange(isPlayDriftSound, true)) PlaySound(soundName);
}

void AudioManger::StopDriftSound(SoundName soundName) {
  isPlayDriftSound = false;
  StopSound(soundName);
}

void AudioManger::PlayMusic(MusicName musicName) {
  PlayMusic(EnumName(musicName));
}

void AudioManger::PlayMusic(std::string_view audioId) {
  if (audioId.empty()) return;
  PlayerData& profile = PlayerData::Instance();
  // On true, the volume is copied from the profile again, as `music` may hold an older value.
  if (profile.EnsureMusicEnabledForPlayback(audioId)) {
    music = Clamp01(profile.GetMusicVolume());
    musicSource->SetVolume(music);
  }
  if (!profile.GetMusicState()) return;
  InitializeAudio();

  const auto clip = GetAudioClip(audioId, true);
  // A track that is already playing carries on without starting over. Comparing pointers is
  // enough, since the cache returns the same clip for the same id.
  if (musicSource->IsPlaying() && musicSource->clip() == clip) return;
  musicSource->Stop();
  musicSource->SetClip(clip);
  musicSource->SetVolume(MusicVolume());
  musicSource->Play();
}

void AudioManger::StopMusic() {
  musicSource->Stop();
}

void AudioManger::PauseMusic() {
  musicPaused = true;
  musicSource->Pause();
}

void AudioManger::UnPauseMusic() {
  musicPaused = false;
  musicSource->UnPause();
}

void AudioManger::PauseSound() {
  soundPaused = true;
  for (AudioSource* source : soundSources) source->Pause();
}

void AudioManger::UnPauseSound() {
  soundPaused = false;
  for (AudioSource* source : soundSources) source->UnPause();
}

void AudioManger::PauseAll() {
  PauseMusic();
  PauseSound();
}

void AudioManger::UnPauseAll() {
  // Each half resumes only if its own flag is set, so a call without an earlier pause changes
  // nothing.
  if (musicPaused) UnPauseMusic();
  if (soundPaused) UnPauseSound();
}

void AudioManger::StopAll() {
  StopMusic();
  for (AudioSource* source : soundSources) source->Stop();
  // A race left in mid-drift would otherwise silence the first drift of the next one.
  isPlayDriftSound = false;
}

AudioSource& AudioManger::AddSoundSource() {
  SceneObject& channel = Scene::Create(fmt::format("SoundSource{}", soundSources.size()), &Object());
  return *soundSources.emplace_back(channel.Add<AudioSource>());
}

AudioSource& AudioManger::FreeSoundSource() {
  for (AudioSource* source : soundSources) {
    // A paused channel counts as taken, since reusing it would lose the sound that is waiting to
    // resume.
    if (!source->IsPlaying() && !source->IsPaused()) return *source;
  }
  return AddSoundSource();
}

int AudioManger::CountPlaying(std::string_view audioId) const {
  return static_cast<int>(std::ranges::count_if(
      soundSources, [&](const AudioSource* source) { return source->IsPlaying() && source->Name() == audioId; }));
}

std::shared_ptr<const AudioClip> AudioManger::GetAudioClip(std::string_view audioId, bool isMusic) {
  // The key carries the kind, as in "music:GameBackground", so music and sound with the same id
  // stay apart. `clip` is a reference into the map, so the assignments below fill the cache. A
  // generated tone is kept as well, and a missing clip is searched for and logged once per key.
  auto& clip = clipCache[fmt::format("{}:{}", isMusic ? "music" : "sound", audioId)];
  if (!clip) clip = AudioClip::Load(fmt::format("Audio/{}", audioId));
  if (!clip) clip = AudioClip::Load(std::string(audioId));
  if (clip) return clip;
  Log::Warning("The clip \"{}\" is missing. A tone takes its place.", audioId);
  clip = isMusic ? CreateFallbackMusic(audioId) : CreateFallbackSound(audioId, IsLooping(audioId));
  return clip;
}

}  // namespace Marbeck::ScriptsPublic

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

constexpr std::string_view kMusicPref = "MusicVolume";
constexpr std::string_view kSoundPref = "SoundVolume";
constexpr double kRepeatSoundGapSeconds = 0.5;
constexpr int kFemaleHeroType = 5;
constexpr std::array kLoopingSounds{SoundName::Drifting,      SoundName::Engine_High, SoundName::Engine_Limiter,
                                    SoundName::Engine_Middle, SoundName::Fuelout,     SoundName::ZerandorXiongdi};

struct AudioPool {
  Handle<AudioManger> instance;
};

bool IsLooping(std::string_view audioId) {
  return std::ranges::any_of(kLoopingSounds, [&](SoundName sound) { return EnumName(sound) == audioId; });
}

std::string InSelectedHeroVoice(SoundName sound) {
  const bool isFemale = IDTool::GetModelType(PlayerData::Instance().GetSelectedModel()) == kFemaleHeroType;
  return fmt::format("{}{}", EnumName(sound), isFemale ? "Female" : "Male");
}

}  // namespace

AudioManger& AudioManger::Instance() {
  Handle<AudioManger>& instance = Service<AudioPool>().instance;
  if (!instance) {
    SceneObject* container = Templates::Instantiate("Audio/AudioContainer");
    if (!container) container = &Scene::Create("AudioContainer");
    container->KeepAcrossScenes();
    instance = container->Add<AudioManger>();
    instance->InitializeAudio();
  }
  return *instance;
}

void AudioManger::InitializeAudio() {
  if (!musicSource_) {
    musicSource_ = Scene::Create("MusicSource", &Object()).Add<AudioSource>();
    musicSource_->SetLoop(true);
  }
  while (std::ssize(soundSources_) < 2 * MaxSoundNum) AddSoundSource();
  if (music_ <= 0) music_ = Clamp01(PlayerData::Instance().GetMusicVolume());
  if (sound_ <= 0) sound_ = Clamp01(PlayerData::Instance().GetSoundVolume());
}

float AudioManger::MusicVolume() const {
  Service<Preferences>().SetFloat(kMusicPref, music_);
  return music_;
}

float AudioManger::SoundVolume() const {
  Service<Preferences>().SetFloat(kSoundPref, sound_);
  return sound_;
}

void AudioManger::SetMusicVolume(float volume) {
  music_ = Clamp01(volume);
  musicSource_->SetVolume(music_);
  PlayerData::Instance().SetMusicVolume(music_);
}

void AudioManger::SetSoundVolume(float volume) {
  sound_ = Clamp01(volume);
  for (AudioSource* source : soundSources_) source->SetVolume(sound_);
  PlayerData::Instance().SetSoundVolume(sound_);
}

void AudioManger::PlaySound(SoundName sound) {
  switch (sound) {
    case SoundName::Get:
      return PlayPickup(coinRun_);
    case SoundName::GetPower:
      return PlayPickup(powerRun_);
    case SoundName::Fly:
    case SoundName::SecondJump:
    case SoundName::Exert:
      return PlaySound(InSelectedHeroVoice(sound));
    default:
      return PlaySound(EnumName(sound));
  }
}

void AudioManger::PlaySound(std::string_view audioId, float volumn, float delay) {
  if (!PlayerData::Instance().GetSoundState() || audioId.empty() || audioId == "Null") return;
  InitializeAudio();
  if (CountPlaying(audioId) >= MaxSoundNum) return;

  AudioSource& source = FreeSoundSource();
  source.Object().SetName(std::string(audioId));
  source.SetClip(GetAudioClip(audioId, false));
  source.SetLoop(IsLooping(audioId));
  source.SetVolume(Clamp01(volumn) * SoundVolume());
  source.SetPitch(1);
  source.Play(std::max(delay, 0.0f));
}

void AudioManger::PlaySoundByName(std::string_view soundName) {
  if (const auto sound = ParseEnum<SoundName>(soundName)) return PlaySound(*sound);
  Log::Warning("[VelmoraAudio] Unknown sound name: {}", soundName);
}

void AudioManger::PlayPickup(PickupRun& run) {
  const double now = Time::Now();
  const bool isUnderWay = run.lastTime != 0;
  if (isUnderWay && now == run.lastTime) return;

  const bool hasLapsed = isUnderWay && now - run.lastTime >= kRepeatSoundGapSeconds;
  if (hasLapsed) run.nextNumber = 0;
  PlaySound(fmt::format("{}{}", run.clipPrefix, run.nextNumber));
  run.nextNumber = std::min(run.nextNumber + 1, run.lastNumber);
  run.lastTime = hasLapsed ? 0 : now;
}

void AudioManger::StopSound(SoundName sound) {
  StopSound(EnumName(sound));
}

void AudioManger::StopSound(std::string_view audioId) {
  for (AudioSource* source : soundSources_) {
    if (source->Name() != audioId) continue;
    source->Stop();
    source->SetClip(nullptr);
  }
}

void AudioManger::PlayDriftSound(SoundName sound) {
  if (!std::exchange(isPlayDriftSound_, true)) PlaySound(sound);
}

void AudioManger::StopDriftSound(SoundName sound) {
  isPlayDriftSound_ = false;
  StopSound(sound);
}

void AudioManger::PlayMusic(MusicName music) {
  PlayMusic(EnumName(music));
}

void AudioManger::PlayMusic(std::string_view audioId) {
  if (audioId.empty()) return;
  PlayerData& profile = PlayerData::Instance();
  if (profile.EnsureMusicEnabledForPlayback(audioId)) {
    music_ = Clamp01(profile.GetMusicVolume());
    musicSource_->SetVolume(music_);
  }
  if (!profile.GetMusicState()) return;
  InitializeAudio();

  const auto clip = GetAudioClip(audioId, true);
  if (musicSource_->IsPlaying() && musicSource_->clip() == clip) return;
  musicSource_->Stop();
  musicSource_->SetClip(clip);
  musicSource_->SetVolume(MusicVolume());
  musicSource_->Play();
}

void AudioManger::StopMusic() {
  musicSource_->Stop();
}

void AudioManger::PauseMusic() {
  musicPaused_ = true;
  musicSource_->Pause();
}

void AudioManger::UnPauseMusic() {
  musicPaused_ = false;
  musicSource_->UnPause();
}

void AudioManger::PauseSound() {
  soundPaused_ = true;
  for (AudioSource* source : soundSources_) source->Pause();
}

void AudioManger::UnPauseSound() {
  soundPaused_ = false;
  for (AudioSource* source : soundSources_) source->UnPause();
}

void AudioManger::PauseAll() {
  PauseMusic();
  PauseSound();
}

void AudioManger::UnPauseAll() {
  if (musicPaused_) UnPauseMusic();
  if (soundPaused_) UnPauseSound();
}

void AudioManger::StopAll() {
  StopMusic();
  for (AudioSource* source : soundSources_) source->Stop();
  // A race left in mid-drift would otherwise silence the first drift of the next one.
  isPlayDriftSound_ = false;
}

AudioSource& AudioManger::AddSoundSource() {
  SceneObject& channel = Scene::Create(fmt::format("SoundSource{}", soundSources_.size()), &Object());
  return *soundSources_.emplace_back(channel.Add<AudioSource>());
}

AudioSource& AudioManger::FreeSoundSource() {
  for (AudioSource* source : soundSources_) {
    if (!source->IsPlaying() && !source->IsPaused()) return *source;
  }
  return AddSoundSource();
}

int AudioManger::CountPlaying(std::string_view audioId) const {
  return static_cast<int>(std::ranges::count_if(
      soundSources_, [&](const AudioSource* source) { return source->IsPlaying() && source->Name() == audioId; }));
}

std::shared_ptr<const AudioClip> AudioManger::GetAudioClip(std::string_view audioId, bool isMusic) {
  auto& clip = clipCache_[fmt::format("{}:{}", isMusic ? "music" : "sound", audioId)];
  if (!clip) clip = AudioClip::Load(fmt::format("Audio/{}", audioId));
  if (!clip) clip = AudioClip::Load(std::string(audioId));
  if (!clip) clip = isMusic ? CreateFallbackMusic(audioId) : CreateFallbackSound(audioId, IsLooping(audioId));
  return clip;
}

}  // namespace Marbeck::ScriptsPublic

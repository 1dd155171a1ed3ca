#include "app/wiring/race_wiring.h"

#include "race/flow/game_controller.h"
#include "race/presenters/race_audio.h"
#include "race_ui/camera/chase_camera_presenter.h"
#include "race_ui/effects/particle_presenter.h"
#include "race_ui/models/hero_models.h"
#include "race_ui/world/world_builder.h"
#include "ui/audio/audio_manger.h"
#include "ui/links/shell_links.h"

namespace Marbeck {
namespace {

class FlowStarter : public RaceStarter {
  void StartFromLoading() override { GameController::Instance()->StartFromLoading(); }
};

class SpeakerAudio : public RaceAudio {
  void PlaySound(SoundName sound) override { AudioManger::Instance().PlaySound(sound); }
  void PlaySoundByName(const std::string& name) override { AudioManger::Instance().PlaySoundByName(name); }

  void SetDrifting(bool isDrifting) override {
    if (isDrifting) return AudioManger::Instance().PlayDriftSound(SoundName::Drifting);
    AudioManger::Instance().StopDriftSound(SoundName::Drifting);
  }

  void SetPaused(bool isPaused) override {
    if (isPaused) return AudioManger::Instance().PauseAll();
    AudioManger::Instance().UnPauseAll();
  }
};

}  // namespace

void WireRace() {
  Provide<RaceStarter, FlowStarter>();
  Provide<RaceAudio, SpeakerAudio>();
  Provide<RaceWorld, WorldBuilder>();
  Provide<RaceCamera, ChaseCameraPresenter>();
  Provide<RaceEffects, ParticlePresenter>();
  Provide<RaceHeroes, HeroModels>();
}

}  // namespace Marbeck

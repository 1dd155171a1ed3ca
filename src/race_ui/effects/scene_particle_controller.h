#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"
#include "ui/boxes/screen_cloner.h"

namespace Marbeck::ScriptsGameScene {

/// Drops one-off effects into the race, and limits how many run at once on a weak device.
class SceneParticleController : public Component, public Registered<SceneParticleController> {
 public:
  /// Plays the template at `pos` after `delay` seconds; with a `parentTran` the effect travels with it.
  void PlayParticleItemGame(std::string_view screen, Vec3 pos, SceneObject* parentTran, float delay);

  int particleCount() const { return particleCount_; }

  ScreenCloner screens;
  /// Where the next blast and the next hit are to flash.
  Vec3 baozha = kZero;
  Vec3 explosion = kZero;

 private:
  void OnCreated() override { RegisterInstance(); }
  Routine IEPlay(Handle<SceneObject> effect, float delay);

  int particleCount_ = 0;
};

}  // namespace Marbeck::ScriptsGameScene

#pragma once

#include "data/namespaces.h"
#include "platform/core/math.h"
#include "race/presenters/race_effects.h"

namespace Marbeck::ScriptsGameScene {

/// Hands the race's calls for effects to the cars' and the scene's particle players.
class ParticlePresenter : public RaceEffects {
  void InitCar(CarMove& car) override;
  void PlayParticle(CarMove& car, CarParticleType type, bool autoStop, float waitTime) override;
  void StopParticle(CarMove& car, CarParticleType type) override;
  void ShowSpark(CarMove& car, Vec3 facing) override;
  void ShowTrace(CarMove& car, Vec3 facing) override;
  void HideSparkAndTrace(CarMove& car) override;
  void PlayEffect(SceneEffect effect, Vec3 position, SceneObject* parent) override;
  void BaozhaFx(Vec3 position) override;
  void ExplosionFx(Vec3 position) override;
};

}  // namespace Marbeck::ScriptsGameScene

/*
 * Moves one shared particle system to a stored point and plays it there. The point is read from
 * SceneParticleController at that moment, so callers must store it first.
 */
#include "race_ui/effects/fx_explosion.h"

#include "platform/render/particles/particle_system.h"
#include "race_ui/effects/scene_particle_controller.h"

namespace Marbeck::ScriptsGameScene {

void FxExplosion::BaozhaFx() {
  FireAt(SceneParticleController::Instance()->baozha);
}

void FxExplosion::ExplosionFx() {
  FireAt(SceneParticleController::Instance()->explosion);
}

void FxExplosion::FireAt(Vec3 explosionPos) {
  Object().SetPosition(explosionPos);
  Get<ParticleSystem>()->Play();
}

}  // namespace Marbeck::ScriptsGameScene

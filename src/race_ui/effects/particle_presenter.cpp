/*
 * Routes the race's effect calls to one of three players. Effects bound to a car go to its
 * CarParticleControl, one-off effects to SceneParticleController, and the two impact flashes to
 * FxExplosion. InitCar must come first for a car that is to have effects, since the other car
 * calls look the component up and do nothing without it.
 */
#include "race_ui/effects/particle_presenter.h"

#include "data/game_gui.h"
#include "race/cars/car_move.h"
#include "race_ui/effects/car_particle_control.h"
#include "race_ui/effects/fx_explosion.h"
#include "race_ui/effects/scene_particle_controller.h"

namespace Marbeck::ScriptsGameScene {
namespace {

// Gives the GameGUI field that holds the template's name, not the template itself; PlayEffect
// makes the second lookup.
std::string_view FieldOf(SceneEffect effect) {
  // clang-format off
  switch (effect) {
    case SceneEffect::Explosion: return "explosion";
    case SceneEffect::CoinSparkle: return "fX_jinbi01_hg";
    case SceneEffect::MissileBlast: return "fX_daodan02_hg";
    case SceneEffect::BombBlast: return "fX_baozha02_hg";
  }
  // clang-format on
  return {};
}

}  // namespace

void ParticlePresenter::InitCar(CarMove& car) {
  // GetOrAdd keeps a component that is already there, so a repeated call initialises the same one
  // again instead of adding a second.
  car.Object().GetOrAdd<CarParticleControl>().Init();
}

// Traffic cars have no effects of their own.
void ParticlePresenter::PlayParticle(CarMove& car, CarParticleType type, bool autoStop, float waitTime) {
  if (auto* effects = car.Get<CarParticleControl>()) effects->PlayParticle(type, autoStop, waitTime);
}

void ParticlePresenter::StopParticle(CarMove& car, CarParticleType type) {
  if (auto* effects = car.Get<CarParticleControl>()) effects->StopParticle(type);
}

void ParticlePresenter::ShowSpark(CarMove& car, Vec3 facing) {
  if (auto* effects = car.Get<CarParticleControl>()) effects->ShowSpark(facing);
}

void ParticlePresenter::ShowTrace(CarMove& car, Vec3 facing) {
  if (auto* effects = car.Get<CarParticleControl>()) effects->ShowTrace(facing);
}

void ParticlePresenter::HideSparkAndTrace(CarMove& car) {
  auto* effects = car.Get<CarParticleControl>();
  if (!effects) return;
  effects->HideSpark();
  effects->HideTrace();
}

void ParticlePresenter::PlayEffect(SceneEffect effect, Vec3 position, SceneObject* parent) {
  const std::string& screen = GameGUI::Instance().TemplateOf(FieldOf(effect));
  // The delay is 0 for effects from here. A null parent leaves the effect under the scene's
  // controller.
  SceneParticleController::Instance()->PlayParticleItemGame(screen, position, parent, 0);
}

void ParticlePresenter::BaozhaFx(Vec3 position) {
  // Stored before the call, because FxExplosion takes the position from the controller and not as
  // an argument.
  SceneParticleController::Instance()->baozha = position;
  FxExplosion::Instance()->BaozhaFx();
}

void ParticlePresenter::ExplosionFx(Vec3 position) {
  SceneParticleController::Instance()->explosion = position;
  FxExplosion::Instance()->ExplosionFx();
}

}  // namespace Marbeck::ScriptsGameScene

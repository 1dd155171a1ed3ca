/*
 * Borrows effects from the car particle pool and attaches them to one car. Effects by kind are
 * kept in a table from PlayParticle until StopParticle returns them to the pool. Drift traces and
 * sparks are spawned once, inactive, at the wheels, and afterwards are only turned, shown and
 * hidden. Init has to run before the delayed wheel search and before the first PlayParticle, since
 * both use the pool that it finds.
 */
#include "race_ui/effects/car_particle_control.h"

#include <array>

#include "data/tools/id_tool.h"
#include "platform/core/object_pool.h"
#include "platform/render/particles/particle_system.h"
#include "race/cars/car_move.h"
#include "race/flow/car_manager.h"
#include "race_ui/models/player_wheels_rotation.h"

namespace Marbeck::ScriptsGameScene {
namespace {

constexpr float kWheelSearchDelay = 0.1f;
constexpr size_t kWheelCount = 4;
constexpr float kHighJetLift = 4.5f;

/// From a wheel to its drift effects, by hero.
constexpr std::array<Vec3, IDTool::kHeroTypeCount> kEffectOfsetVec{{
    {0, -0.56f, -0.28f},
    {0, -0.45f, -0.2f},
    {0, -0.8f, -0.4f},
    {0, -0.7f, -0.35f},
    {0, 0, 0},
}};

// A kind without a case yields an empty name.
std::string_view TemplateOf(CarParticleType type) {
  // clang-format off
  switch (type) {
    case CarParticleType::SpeedUp: return "FX_wudijiasu01_hg";
    case CarParticleType::Shield: return "FX_hudun02";
    case CarParticleType::Magnet: return "FX_citie01_hg";
    case CarParticleType::Lighting: return "FX_shandian01_hg";
    case CarParticleType::Vertigo: return "FX_xuanyun01_hg";
    case CarParticleType::Mushroom: return "FX_bianda01_hg";
    case CarParticleType::ShapeSpeedUp: return "FX_jorveljiasu01_hg";
    case CarParticleType::RandomProp: return "FX_chidaoju01_hg";
    case CarParticleType::Attack: return "FX_jorvelgongji_hg";
    case CarParticleType::AttackRilo: return "FX_rilobianshen01";
    case CarParticleType::AttackExplode: return "FX_baozha01_hg";
  }
  // clang-format on
  return {};
}

bool HasHighJets(const CarMove& car) {
  const int modelType = IDTool::GetModelType(car.carId);
  return modelType == 2 || modelType == 5;
}

}  // namespace

void CarParticleControl::OnCreated() {
  // The wheels are looked up a moment after creation, which leaves time for Init to set the pool.
  CallAfter(kWheelSearchDelay, [this] { LoadCarRunParticle(); });
}

void CarParticleControl::Init() {
  carParticlePool_ = ObjectPool::Find("CarParticlePool");
  particleTable_.clear();
}

void CarParticleControl::PlayParticle(CarParticleType particleType, bool autoStop, float waitTime) {
  if (particleTable_.contains(particleType)) return;
  SceneObject* effect = carParticlePool_->Spawn(TemplateOf(particleType));
  // Returning before the table is written lets a later call for the same kind try again.
  if (!effect) return;
  const bool isLifted = particleType == CarParticleType::ShapeSpeedUp && HasHighJets(*Get<CarMove>());
  // As the car's child it takes the car's scale, grown or not, and then grows and shrinks with it.
  effect->SetParent(&Object());
  effect->SetLocalScale(kOne);
  // Car types with high jets get ShapeSpeedUp 4.5 units further up than the usual back offset;
  // their other effects stay at the offset.
  effect->SetLocalPosition(CarManager::carBackOffset + kUp * (isLifted ? kHighJetLift : 0));
  effect->SetLocalRotation(kNoRotation);
  effect->Get<ParticleSystem>()->Play();
  particleTable_[particleType] = effect;
  if (autoStop) CallAfter(waitTime, [this, particleType] { StopParticle(particleType); });
}

void CarParticleControl::StopParticle(CarParticleType particleType) {
  // extract takes the entry out and hands it over in one step. For a kind that isn't playing it
  // yields nothing, so an automatic stop that comes after a manual one does no harm.
  if (const auto live = particleTable_.extract(particleType)) carParticlePool_->Despawn(*live.mapped());
}

void CarParticleControl::LoadCarRunParticle() {
  const std::vector<PlayerWheelsRotation*> wheels = Object().AllInChildren<PlayerWheelsRotation>();
  // With any other number of wheels both lists stay empty, and showing or hiding a drift does
  // nothing.
  if (wheels.size() != kWheelCount) return;
  for (const PlayerWheelsRotation* wheel : wheels) {
    traceList_.push_back(SpawnAtWheel("FX_taihen01", wheel->Object()));
    sparkList_.push_back(SpawnAtWheel("FX_huohua02", wheel->Object()));
  }
}

SceneObject* CarParticleControl::SpawnAtWheel(std::string_view templateName, const SceneObject& wheel) {
  SceneObject* effect = carParticlePool_->Spawn(templateName);
  effect->SetParent(&Object());
  effect->SetActive(false);
  // The offset is added along the world's axes. It is set after the parent, and from then on the
  // effect moves with the car.
  effect->SetPosition(wheel.Position() + kEffectOfsetVec[Get<CarMove>()->HeroIndex()]);
  // Wheels differ in size, and what a tyre leaves behind belongs on the road.
  effect->Find("Contact")->SetLocalPosition(-kUp * effect->LocalPosition().y);
  return effect;
}

void CarParticleControl::Show(const WheelEffects& effects, Vec3 facing) {
  for (SceneObject* effect : effects) {
    // The rotation is set in world space at each call, so the marks follow the given direction
    // rather than the car's own.
    effect->SetRotation(LookRotation(facing));
    effect->SetActive(true);
  }
}

void CarParticleControl::Hide(const WheelEffects& effects) {
  for (SceneObject* effect : effects) effect->SetActive(false);
}

}  // namespace Marbeck::ScriptsGameScene

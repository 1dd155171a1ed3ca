#pragma once

#include <glm/vec3.hpp>

namespace Marbeck::Platform {
class SceneObject;
}

namespace Marbeck::ScriptsGameScene {

class CarMove;

/// The effects that belong to one car; at most one of each kind plays on it at a time.
enum class CarParticleType {
  SpeedUp,
  Shield,
  Magnet,
  Lighting,
  Vertigo,
  Mushroom,
  ShapeSpeedUp,
  RandomProp,
  Attack,
  AttackRilo,
  AttackExplode,
};

/// The one-off effects, each with its template in the game configuration.
enum class SceneEffect {
  Explosion,     ///< `explosion`
  CoinSparkle,   ///< `fX_jinbi01_hg`
  MissileBlast,  ///< `fX_daodan02_hg`
  BombBlast,     ///< `fX_baozha02_hg`
};

/// The particle effects that the race asks for.
class RaceEffects {
 public:
  virtual ~RaceEffects() = default;

  /// A racing car is about to start; its hero and mecha are mounted.
  virtual void InitCar(CarMove& /*car*/) {}
  virtual void PlayParticle(CarMove& /*car*/, CarParticleType /*type*/, bool /*autoStop*/, float /*waitTime*/) {}
  virtual void StopParticle(CarMove& /*car*/, CarParticleType /*type*/) {}

  /// The drift effects are asked for on every step of a drift.
  virtual void ShowSpark(CarMove& /*car*/, glm::vec3 /*facing*/) {}
  virtual void ShowTrace(CarMove& /*car*/, glm::vec3 /*facing*/) {}
  virtual void HideSparkAndTrace(CarMove& /*car*/) {}

  /// Plays at once; `parent` may be null.
  virtual void PlayEffect(SceneEffect /*effect*/, glm::vec3 /*position*/, Platform::SceneObject* /*parent*/) {}
  /// The flash of a missile or a mine.
  virtual void BaozhaFx(glm::vec3 /*position*/) {}
  /// The flash of a bump, a punch or a shell.
  virtual void ExplosionFx(glm::vec3 /*position*/) {}
};

}  // namespace Marbeck::ScriptsGameScene

#pragma once

#include <string>

namespace Marbeck::Platform {
class SceneObject;
}

namespace Marbeck::ScriptsGameScene {

class CarMove;
class RoadPathManager;

/// The animations that the race asks of a car's hero and of its mecha.
enum class HeroMotion { Setting, SpeedUp, SpeedUpBack, Win, Fail, MechaOpen, MechaAttack };

/// The heroes and mechas on the racing cars.
class RaceHeroes {
 public:
  virtual ~RaceHeroes() = default;

  /// Puts the hero of `car.carId` under `heroMount` and its mecha under `mechaMount`. The race shows, hides and spins
  /// the two mounts; both are active during this call.
  virtual void Mount(CarMove& /*car*/, Platform::SceneObject& /*heroMount*/, Platform::SceneObject& /*mechaMount*/) {}
  virtual void Play(CarMove& /*car*/, HeroMotion /*motion*/) {}
  /// The blink of a car that has just been hit; ends at 1.
  virtual void SetOpacity(CarMove& /*car*/, float /*alpha*/) {}
};

/// Builds the look of a track along its finished path.
class RaceWorld {
 public:
  virtual ~RaceWorld() = default;

  /// Each makes an object under the path's own and returns it, or null. `path` is "Road/..." or "Environment/...".
  virtual Platform::SceneObject* BuildRoad(RoadPathManager& /*road*/, const std::string& /*path*/) { return nullptr; }
  virtual Platform::SceneObject* BuildScenery(RoadPathManager& /*road*/, const std::string& /*path*/) {
    return nullptr;
  }
};

}  // namespace Marbeck::ScriptsGameScene

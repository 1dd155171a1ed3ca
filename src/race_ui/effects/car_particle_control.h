#pragma once

#include <map>
#include <vector>

#include "data/namespaces.h"
#include "platform/core/component.h"
#include "race/presenters/race_effects.h"

namespace Marbeck::Platform {
class ObjectPool;
}

namespace Marbeck::ScriptsGameScene {

/// The effects on one racing car: one of each kind at a time, and the traces and sparks of a drift at its wheels.
class CarParticleControl : public Component {
 public:
  void Init();

  /// Does nothing while that kind plays; in particular, it doesn't put off an automatic stop.
  void PlayParticle(CarParticleType particleType, bool autoStop, float waitTime);
  void StopParticle(CarParticleType particleType);

  void ShowTrace(Vec3 facing) { Show(traceList_, facing); }
  void ShowSpark(Vec3 facing) { Show(sparkList_, facing); }
  void HideTrace() { Hide(traceList_); }
  void HideSpark() { Hide(sparkList_); }

 private:
  using WheelEffects = std::vector<Handle<SceneObject>>;

  static void Show(const WheelEffects& effects, Vec3 facing);
  static void Hide(const WheelEffects& effects);

  void OnCreated() override;
  void LoadCarRunParticle();
  SceneObject* SpawnAtWheel(std::string_view templateName, const SceneObject& wheel);

  Handle<ObjectPool> carParticlePool_;
  std::map<CarParticleType, Handle<SceneObject>> particleTable_;
  WheelEffects traceList_;
  WheelEffects sparkList_;
};

}  // namespace Marbeck::ScriptsGameScene

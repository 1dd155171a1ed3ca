#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::Platform {
class Tween;
}

namespace Marbeck::ScriptsGameScene {

class CarMove;

/// The chase camera: swings round the player's car before the start, then follows it from behind and above.
class CarCameraFollow : public Component, public Registered<CarCameraFollow> {
 public:
  void Describe(Fields& fields) override;

  /// Begins the intro orbit, which ends by opening the countdown.
  void ShowStartAnim();
  /// Lets a boosted car pull away from the camera.
  void SetSpeedUp(bool isSpeedUp);
  /// Makes room for a grown car or a mecha.
  void SetChangeBig(bool isChangeBig);
  /// Shakes sideways by up to `value` metres, in place of any earlier shake.
  void ActiveShake(float time, float value);
  void SetSpeedUpEffect(bool isShow) { SpeedUpEffectGO->SetActive(isShow); }
  void SetLightingEffect(bool isShow) { LightingEffectGO->SetActive(isShow); }

  /// The pitch in degrees, and the metres ahead of the car (negative) and above it.
  float angle = 20;
  float distance = -10;
  float height = 8.5f;
  float followSpeed = 20;
  Handle<SceneObject> SpeedUpEffectGO;
  Handle<SceneObject> LightingEffectGO;

 private:
  /// The half circle from the car's nose to its tail.
  struct Orbit {
    Vec3 center = kZero;
    float startAngle = 0;
    float turnAngle = 0;
  };

  void OnCreated() override { RegisterInstance(); }
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnFixedStep() override;

  Routine IEStartAnim();
  void AdvanceOrbit();
  void PlaceOnOrbit();
  void Follow();
  void SetupStartPos();
  Vec3 ChasePosition(Vec3 heading) const;
  Quat ChaseRotation(Vec3 heading) const;
  void Animate(float& value, Handle<Tween>& animation, float to, float seconds);

  Handle<CarMove> carMove_;
  Orbit orbit_;
  bool isStartAnim_ = false;
  bool isStartRun_ = false;
  float smoothFrameTime_ = 1 / 30.0f;
  float shakeTime_ = 0;
  float shakeValue_ = 0;
  Handle<Tween> angleAnimation_;
  Handle<Tween> distanceAnimation_;
  Handle<Tween> heightAnimation_;
  Handle<Tween> followAnimation_;
};

}  // namespace Marbeck::ScriptsGameScene

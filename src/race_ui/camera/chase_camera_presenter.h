/*
 * Forwards each camera call of the race to the one CarCameraFollow instance. SetSpeedUp also
 * starts or stops CameraEffect, so a boost must be switched off through it again to end both.
 */
#pragma once

#include "race/presenters/race_camera.h"
#include "race_ui/camera/camera_effect.h"
#include "race_ui/camera/car_camera_follow.h"

namespace Marbeck::ScriptsGameScene {

/// Hands the race's calls to the scene's chase camera.
class ChaseCameraPresenter : public RaceCamera {
  void ShowStartAnim() override { Follower().ShowStartAnim(); }
  void SetChangeBig(bool isBig) override { Follower().SetChangeBig(isBig); }
  void ActiveShake(float seconds, float amplitude) override { Follower().ActiveShake(seconds, amplitude); }
  void SetSpeedUpEffect(bool isShown) override { Follower().SetSpeedUpEffect(isShown); }
  void SetLightingEffect(bool isShown) override { Follower().SetLightingEffect(isShown); }

  void SetSpeedUp(bool isSpeedUp) override {
    Follower().SetSpeedUp(isSpeedUp);
    if (isSpeedUp) return CameraEffect::Instance()->StartEffect();
    CameraEffect::Instance()->StopEffect();
  }

  // Looked up anew for each call, so the presenter keeps no pointer to the camera between calls.
  static CarCameraFollow& Follower() { return *CarCameraFollow::Instance(); }
};

}  // namespace Marbeck::ScriptsGameScene

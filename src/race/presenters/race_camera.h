#pragma once

namespace Marbeck::ScriptsGameScene {

/// What the race tells the chase camera and its screen effects.
class RaceCamera {
 public:
  virtual ~RaceCamera() = default;

  virtual void ShowStartAnim() {}
  /// The player's boost begins or ends: the camera falls back and the picture blurs.
  virtual void SetSpeedUp(bool /*isSpeedUp*/) {}
  virtual void SetChangeBig(bool /*isBig*/) {}
  virtual void ActiveShake(float /*seconds*/, float /*amplitude*/) {}
  /// The speed lines.
  virtual void SetSpeedUpEffect(bool /*isShown*/) {}
  virtual void SetLightingEffect(bool /*isShown*/) {}

  /// The jolt of a blast or a transformation.
  void Jolt() { ActiveShake(0.5f, 1.0f); }
};

}  // namespace Marbeck::ScriptsGameScene

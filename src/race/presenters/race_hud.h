#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "race/props/prop_type.h"

namespace Marbeck::ScriptsGameScene {

/// What the race tells the HUD and its toasts.
class RaceHud {
 public:
  virtual ~RaceHud() = default;

  virtual void SetPropIcon(const std::string& /*iconName*/) {}
  virtual void SetPropLock(bool /*isLocked*/) {}
  virtual void ShowOpponentTips(int /*carId*/, float /*xPercent*/, float /*distance*/) {}
  virtual void HideOpponentTips() {}
  /// Starts the cool-down of the shield, speed-up and fly-bomb buttons.
  virtual void ShowItemCooldowns() {}
  virtual void CancelShieldCooldown() {}
  virtual void SetInk(bool /*isShown*/) {}

  virtual void ShowUse(int /*carId*/, int /*propId*/) {}
  virtual void ShowBeHit(PropType /*prop*/) {}
  virtual void ShowHit(PropType /*prop*/) {}
};

/// The coins and labels that fly across the screen.
class RaceFeedback {
 public:
  virtual ~RaceFeedback() = default;

  virtual void DropCoin(glm::vec3 /*worldPos*/, int /*count*/) {}
  virtual void ShowCircleCount(int /*lap*/) {}
  virtual void ShowWeedOut(int /*carId*/) {}
  virtual void ShowGetColorEgg() {}
};

}  // namespace Marbeck::ScriptsGameScene

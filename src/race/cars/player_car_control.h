#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsGameScene {

class CarMove;
class PropControl;

/// The player's car: starts it, announces its laps and tells how much of the course it has driven.
class PlayerCarControl : public Component, public Registered<PlayerCarControl> {
 public:
  void Init();

  /// The share of the race, or of the endless lap, behind the car; -1 in an elimination race.
  float GetPathPercent() const;

  Handle<CarMove> carMove;
  Handle<PropControl> propCon;

 private:
  void OnCreated() override;
  void OnFixedStep() override;

  int preCircleCount_ = 1;
};

}  // namespace Marbeck::ScriptsGameScene

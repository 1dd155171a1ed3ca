#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsGameScene {

class CarMove;

/// Rolls and steers one wheel of a kart. It stands still on a kart that belongs to no car.
class PlayerWheelsRotation : public Component {
 public:
  void Describe(Fields& fields) override;

  Handle<CarMove> runCar;
  /// The share of the steering angle that this wheel takes.
  float rotateYPercent = 1;
  float rotateDeltaY = 10;
  /// Degrees of roll for each metre driven.
  float rotateDeltaX = 100;

 private:
  void OnFixedStep() override;

  float rotateX_ = 0;
};

}  // namespace Marbeck::ScriptsGameScene

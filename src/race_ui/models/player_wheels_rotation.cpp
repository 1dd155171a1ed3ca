/*
 * Turns a wheel at each fixed step from its car's speed and steering, once HeroModels::Mount has
 * set `runCar`.
 */
#include "race_ui/models/player_wheels_rotation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/fields.h"
#include "platform/core/time.h"
#include "race/cars/car_move.h"
#include "race/flow/race_time.h"

namespace Marbeck::ScriptsGameScene {

void PlayerWheelsRotation::Describe(Fields& fields) {
  fields("rotateYPercent", rotateYPercent);
  fields("rotateDeltaY", rotateDeltaY);
  fields("rotateDeltaX", rotateDeltaX);
}

void PlayerWheelsRotation::OnFixedStep() {
  if (!runCar || IsRacePaused()) return;
  // The roll adds up over the race; fmod keeps it within one turn, so the float stays precise. 350
  // plus 40 degrees gives 30.
  rotateX_ = std::fmod(rotateX_ + runCar->speed * rotateDeltaX * Time::kFixedStep, 360.0f);
  const float rotateY = runCar->yMaxRotate * rotateYPercent * std::clamp(Time::kFixedStep * rotateDeltaY, 0.0f, 1.0f);
  Object().SetLocalEuler({rotateX_, rotateY, 0});
}

}  // namespace Marbeck::ScriptsGameScene

#pragma once

#include "race/cars/car_move.h"

namespace Marbeck::ScriptsGameScene {

/// Marks a car as traffic, which nobody drives, and holds its movement.
class NormalCarControl : public Component {
 public:
  Handle<CarMove> carMove;

 private:
  void OnEnabled() override { carMove = Get<CarMove>(); }
};

}  // namespace Marbeck::ScriptsGameScene

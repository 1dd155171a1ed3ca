#pragma once

namespace Marbeck::ScriptsGameScene {

/// The props; each value is the prop's row in the prop table.
enum class PropType {
  SpeedUp = 11,
  FlyBmob,
  Shield,
  ShapeShift,
  Missile,
  BananaPeel,
  Mushroom,
  FireBall,
  Mine,
  Gloves,
  CuttleFish,
  GreenTurtleShell,
  RedTurtleShell,
  Lighting,
  SpeedAdd,
};

constexpr int PropId(PropType type) {
  return static_cast<int>(type);
}

}  // namespace Marbeck::ScriptsGameScene

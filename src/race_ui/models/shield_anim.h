#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"
#include "platform/core/time.h"

namespace Marbeck::ScriptsGameScene {

/// Spins the shield about its own x axis.
class ShieldAnim : public Component {
  static constexpr float kDegreesPerSecond = 150;

  void OnFrame() override { Object().Rotate({kDegreesPerSecond * Time::Delta(), 0, 0}); }
};

}  // namespace Marbeck::ScriptsGameScene

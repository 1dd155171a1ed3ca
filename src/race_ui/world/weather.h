#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsGameScene {

/// Carries its object along with the main camera, so that a small emitter is enough to fill the view with snow.
class Weather : public Component {
 private:
  void OnFrame() override;
};

}  // namespace Marbeck::ScriptsGameScene

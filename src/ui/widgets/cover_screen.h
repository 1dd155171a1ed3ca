#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsUI {

/// Scales a centred picture evenly so that it just covers the screen, whatever the window's shape.
class CoverScreen : public Component {
 private:
  void OnEnabled() override { Fit(); }
  void OnLateFrame() override { Fit(); }
  void Fit();
};

}  // namespace Marbeck::ScriptsUI

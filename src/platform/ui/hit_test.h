#pragma once

#include <vector>

#include "platform/core/layers.h"
#include "platform/ui/canvases.h"

namespace Marbeck::Platform {

/// The touch targets on the screen at this moment, in the order that they are drawn.
class HitTest {
 public:
  /// A control, and the point in canvas space where to touch it.
  struct Control {
    PointerHandler* handler;
    Vec2 center;
  };

  explicit HitTest(LayerMask eventMask);

  /// The control that a touch at this point in canvas space goes to, if any.
  PointerHandler* At(Vec2 point) const;
  /// The interactable controls that a touch at the centre of one of their targets reaches.
  std::vector<Control> Reachable() const;

 private:
  struct Target {
    CanvasNode node;
    Area area;
  };

  std::vector<Target> targets_;
};

}  // namespace Marbeck::Platform

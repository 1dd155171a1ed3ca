#pragma once

#include "platform/core/component.h"
#include "platform/ui/canvas_space.h"

namespace Marbeck::Platform {

struct Brush;

/// Something drawn on a canvas, in its object's rectangle or, without one, at its natural size. One to an object.
class Graphic : public Component {
 public:
  Color color = kWhite;
  /// Stops touches, and passes them to the nearest control at or above its object.
  bool raycastTarget = false;

  void Describe(Fields& fields) override;

  /// What the content takes up when no rectangle stretches it.
  virtual Area NaturalArea() = 0;
  virtual void Paint(Brush& brush) = 0;
};

}  // namespace Marbeck::Platform

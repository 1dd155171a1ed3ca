#pragma once

#include "platform/core/component.h"
#include "platform/ui/canvas_space.h"

namespace Marbeck::Platform {

/// Sets its object's active children side by side in rows, each taking the room of its rectangle or graphic.
class LayoutGroup : public Component {
 public:
  /// Children to a row: 1 makes a column, 0 a single row.
  int columns = 0;
  Vec2 spacing{0};
  /// Within the object's rectangle, or on its origin.
  Align align = Align::Center;
  /// Scales the object down when the children are wider than its rectangle.
  bool shrinkToFit = false;

  void Describe(Fields& fields) override;
  /// Runs by itself after every frame.
  void Arrange();

 private:
  void OnLateFrame() override { Arrange(); }
};

}  // namespace Marbeck::Platform

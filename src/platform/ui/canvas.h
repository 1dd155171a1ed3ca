#pragma once

#include "platform/core/component.h"
#include "platform/ui/canvas_space.h"

namespace Marbeck::Platform {

/// The top of a tree of graphics, which fills the screen. One inside another only gives its part a sorting order.
class Canvas : public Component {
 public:
  int sortingOrder = 0;
  /// Drawn after all cameras and touched first, whatever its layers and the event mask.
  bool overlay = false;

  Canvas() = default;
  explicit Canvas(int order, bool isOverlay = false, Vec2 referenceResolution = kReferenceResolution)
      : sortingOrder(order), overlay(isOverlay), reference_(referenceResolution) {}

  void Describe(Fields& fields) override;
  bool IsRoot() const;
  void FitScreen();

 private:
  void OnCreated() override;

  Vec2 reference_ = kReferenceResolution;
};

/// Lets touches pass through everything on and below its object while it isn't `touchable`.
class CanvasGroup : public Component {
 public:
  bool touchable = true;
};

/// Cuts off the drawing and the touches of everything on and below its object at the object's rectangle.
class Clip : public Component {};

}  // namespace Marbeck::Platform

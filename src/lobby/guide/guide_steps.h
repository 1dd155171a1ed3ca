#pragma once

#include <optional>

#include "data/enums.h"
#include "data/namespaces.h"
#include "platform/core/fwd.h"

namespace Marbeck::ScriptsUI {

class UIGuideControllor;

/// The corner of a button from which the hand points at it.
enum class DirectionType { LeftUp, RightUp, LeftDown, RightDown };

/// What one step of the tutorial points at, and what its copy of the button does.
struct GuideStepRule {
  static const GuideStepRule& Of(UIGuideType step);

  /// The button that the copy is laid over; null when its box isn't in this scene.
  SceneObject* RealButton() const;

  UIGuideType step;
  std::optional<DirectionType> hand;
  void (*onClick)(UIGuideControllor& guide);
};

}  // namespace Marbeck::ScriptsUI

#pragma once

#include <functional>

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsUI {

/// Moves the object to a local position in `PlayTime`, overshooting a little, and then runs `onArrived`. Below `High`
/// quality both happen at once. Earlier animations of the object stop.
void SlideTo(SceneObject& object, Vec3 position, std::function<void()> onArrived = {});

/// The two halves of a box that come in from the sides of the screen. It sits on the box's root.
class SidePanels : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Puts both halves off the screen at once.
  void Park();
  /// Puts both halves in their places at once.
  void JumpIn();
  void SlideIn(std::function<void()> onArrived = {});
  /// Deactivates the box once both halves have left.
  void SlideOut();

  Handle<SceneObject> LeftContent;
  Handle<SceneObject> RightContent;
  Vec3 leftPos{-185, 0, 0};
  Vec3 rightPos{210, 0, 0};
};

}  // namespace Marbeck::ScriptsUI

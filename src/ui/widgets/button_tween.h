#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsUI {

/// Swells a button over a few frames while it is pressed.
class ButtonTween : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The size while pressed, as a share of the size at rest.
  Vec3 onDownScale{1.1f};
  /// In seconds at 60 frames a second: the animation counts frames, not time.
  float tweenDuration = 0.1f;
  /// When false, the button springs back without waiting for the release.
  bool canButtonBeHeldDown = true;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void Press();
  void ScaleTo(Vec3 target);
  Routine IEScale();
  Routine IEScaleOnce();

  Vec3 onUpScale = kOne;
  Vec3 tweenStartingScale = kOne;
  Vec3 tweenTargetScale = kOne;
  bool internalTweenInProgress = false;
  bool isAtRest_ = true;
};

}  // namespace Marbeck::ScriptsUI

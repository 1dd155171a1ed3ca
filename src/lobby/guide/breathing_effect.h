#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsUI {

/// Lets its object swell and shrink slowly, to draw the eye.
class BreathingEffect : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override { originalScale = Object().LocalScale(); }
  void OnEnabled() override { StartRoutine(IEBreathe()); }
  void OnDisabled() override;
  Routine IEBreathe();

  Vec3 originalScale = kOne;
  float ScaleValue = 0.1f;
  float ScaleDuration = 0.8f;
};

}  // namespace Marbeck::ScriptsUI

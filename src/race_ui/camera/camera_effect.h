#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::ScriptsGameScene {

/// The radial blur of its object's camera, for the length of the player's boost.
class CameraEffect : public Component, public Registered<CameraEffect> {
 public:
  void Describe(Fields& fields) override;

  void StartEffect() { isUse = true; }
  void StopEffect() { isUse = false; }

  float SampleDist = 0.17f;
  float SampleStrength = 1.3f;
  /// In fractions of the screen.
  float centerX = 0.5f;
  float centerY = 0.5f;
  bool isUse = false;

 private:
  void OnCreated() override { RegisterInstance(); }
  void OnLateFrame() override;
};

}  // namespace Marbeck::ScriptsGameScene

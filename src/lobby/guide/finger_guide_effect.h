#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"
#include "platform/core/ease.h"

namespace Marbeck::ScriptsUI {

/// A finger that keeps sliding towards its object, when the host has asked for such hints.
class FingerGuideEffect : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void SortForLayer(const SceneObject& guide);

  bool IgnoreVisibleConfig = false;
  bool IsShowBgPS = true;
  int FingerLayer = 0;
  int CircleLayer = 0;
  int BgLayer = 0;
  float Duration = 0.55f;
  Ease EaseType = Ease::Linear;
  Vec3 StartPos{70, -81, 0};
  Vec3 EndPos{35, -30, 0};
  Handle<SceneObject> Finger;
};

}  // namespace Marbeck::ScriptsUI

#pragma once

#include "data/namespaces.h"
#include "platform/core/component.h"

namespace Marbeck::Platform {
class Camera;
}

namespace Marbeck::ScriptsUI {

/// Lets the tutorial lift the camera of the lobby's heroes above the dimmer, and navigation put it back.
class ActorCameraController1 : public Component, public Registered<ActorCameraController1> {
 public:
  void SetCameraDepth(int depth);
  void ResetCameraDepth();

 private:
  void OnCreated() override;
  void CacheCamera();

  Handle<Camera> actorCamera;
  float defaultCameraDepth = 0;
};

}  // namespace Marbeck::ScriptsUI

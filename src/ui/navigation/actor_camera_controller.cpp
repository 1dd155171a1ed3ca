/*
 * Records the camera's depth once, at creation, and copies that value back after a temporary
 * change.
 */
#include "ui/navigation/actor_camera_controller.h"

#include "platform/core/log.h"
#include "platform/render/camera.h"

namespace Marbeck::ScriptsUI {

void ActorCameraController1::OnCreated() {
  RegisterInstance();
  CacheCamera();
}

void ActorCameraController1::CacheCamera() {
  actorCamera = Object().GetOrAdd<Camera>();
  defaultCameraDepth = actorCamera->depth;
}

void ActorCameraController1::SetCameraDepth(int depth) {
  actorCamera->depth = static_cast<float>(depth);
}

void ActorCameraController1::ResetCameraDepth() {
  // Navigation calls this often, so an untouched depth returns without logging. The exact
  // comparison works because the default is restored by plain copying.
  if (actorCamera->depth == defaultCameraDepth) return;
  Log::Info("[UI Layer] Restored ActorCamera1 depth from {} to {}.", actorCamera->depth, defaultCameraDepth);
  actorCamera->depth = defaultCameraDepth;
}

}  // namespace Marbeck::ScriptsUI

/*
 * Copies the main camera's position and heading each frame but not its tilt, so the object stays
 * upright; without a camera it stays put.
 */
#include "race_ui/world/weather.h"

#include "platform/render/camera.h"

namespace Marbeck::ScriptsGameScene {

void Weather::OnFrame() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  Object().SetPosition(camera->Object().Position());
  Object().SetEulerAngles({0, camera->Object().EulerAngles().y, 0});
}

}  // namespace Marbeck::ScriptsGameScene

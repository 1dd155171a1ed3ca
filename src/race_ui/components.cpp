#include "race_ui/components.h"

#include "platform/core/component_registry.h"
#include "race_ui/camera/camera_effect.h"
#include "race_ui/camera/car_camera_follow.h"
#include "race_ui/models/player_wheels_rotation.h"
#include "race_ui/models/shield_anim.h"
#include "race_ui/models/texture_anim.h"
#include "race_ui/models/time_manager.h"

namespace Marbeck {

void RegisterRaceUIComponents(ComponentRegistry& registry) {
  registry.Add<CameraEffect>("CameraEffect");
  registry.Add<CarCameraFollow>("CarCameraFollow");
  registry.Add<PlayerWheelsRotation>("PlayerWheelsRotation");
  registry.Add<ShieldAnim>("ShieldAnim");
  registry.Add<TextureAnim>("TextureAnim");
  registry.Add<TimeManager>("TimeManager");
}

}  // namespace Marbeck

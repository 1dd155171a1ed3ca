#include "race_ui/components.h"

#include "platform/core/component_registry.h"
#include "race_ui/camera/camera_effect.h"
#include "race_ui/camera/car_camera_follow.h"
#include "race_ui/countdown/game_pause_controllor.h"
#include "race_ui/countdown/game_resume_controllor.h"
#include "race_ui/countdown/game_skill_control.h"
#include "race_ui/debug/show_fps.h"
#include "race_ui/debug/show_system_info.h"
#include "race_ui/effects/particle_animation.h"
#include "race_ui/effects/particle_layer.h"
#include "race_ui/effects/scene_particle_controller.h"
#include "race_ui/feedback/drop_item_manage.h"
#include "race_ui/feedback/drop_items.h"
#include "race_ui/game_ui_manager.h"
#include "race_ui/hud/game_player_ui_controllor.h"
#include "race_ui/hud/hud_clock.h"
#include "race_ui/hud/hud_counters.h"
#include "race_ui/hud/hud_progress_bar.h"
#include "race_ui/hud/mission_board.h"
#include "race_ui/hud/prop_tips.h"
#include "race_ui/hud/ui_item_data.h"
#include "race_ui/models/player_wheels_rotation.h"
#include "race_ui/models/shield_anim.h"
#include "race_ui/models/texture_anim.h"
#include "race_ui/models/time_manager.h"

namespace Marbeck {

void RegisterRaceUIComponents(ComponentRegistry& registry) {
  registry.Add<CameraEffect>("CameraEffect");
  registry.Add<CarCameraFollow>("CarCameraFollow");
  registry.Add<FxExplosion>("FxExplosion");
  registry.Add<ParticleAnimation>("ParticleAnimation");
  registry.Add<ParticleLayer>("ParticleLayer");
  registry.Add<SceneParticleController>("SceneParticleController");
  registry.Add<ShowFPS>("ShowFPS");
  registry.Add<ShowSystemInfo>("ShowSystemInfo");
  registry.Add<DropCoinItem>("DropCoinItem");
  registry.Add<DropItemManage>("DropItemManage");
  registry.Add<GamePauseControllor>("GamePauseControllor");
  registry.Add<GamePlayerUIControllor>("GamePlayerUIControllor");
  registry.Add<GameResumeControllor>("GameResumeControllor");
  registry.Add<GameSkillControl>("GameSkillControl");
  registry.Add<GameUIManager>("GameUIManager");
  registry.Add<HudClock>("HudClock");
  registry.Add<HudCounters>("HudCounters");
  registry.Add<HudProgressBar>("HudProgressBar");
  registry.Add<MissionBoard>("MissionBoard");
  registry.Add<PlayerWheelsRotation>("PlayerWheelsRotation");
  registry.Add<PropTips>("PropTips");
  registry.Add<ShieldAnim>("ShieldAnim");
  registry.Add<ShowLabel>("ShowLabel");
  registry.Add<TextureAnim>("TextureAnim");
  registry.Add<TimeManager>("TimeManager");
  registry.Add<UIItemData>("UIItemData");
}

}  // namespace Marbeck

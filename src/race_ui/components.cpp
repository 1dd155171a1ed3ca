/*
 * Adds the race UI's component types to a registry, each under a string equal to its class name.
 * The rows are independent of each other and stand in alphabetical order. Adding a type here makes
 * no object of it: classes that are reached through Instance() register that instance themselves,
 * such as FxExplosion in OnCreated and GameSkillControl in Init. CarParticleControl has no row,
 * because ParticlePresenter::InitCar adds it to a car in code.
 */
#include "race_ui/components.h"

#include "platform/core/component_registry.h"
#include "race_ui/camera/camera_effect.h"
#include "race_ui/camera/car_camera_follow.h"
#include "race_ui/countdown/game_pause_controllor.h"
#include "race_ui/countdown/game_resume_controllor.h"
#include "race_ui/countdown/game_skill_control.h"
#include "race_ui/debug/show_fps.h"
#include "race_ui/debug/show_system_info.h"
#include "race_ui/effects/fx_explosion.h"
#include "race_ui/effects/particle_animation.h"
#include "race_ui/effects/particle_layer.h"
#include "race_ui/effects/scene_particle_controller.h"
#include "race_ui/ending/game_ending_score_controllor.h"
#include "race_ui/ending/game_rank_controler.h"
#include "race_ui/ending/hint_in_game_controllor.h"
#include "race_ui/ending/level_result_panel.h"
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
#include "race_ui/offers/game_passed_gfit_controllor.h"
#include "race_ui/offers/game_reborn_controllor.h"
#include "race_ui/offers/level_gift_controllor.h"
#include "race_ui/offers/protect_shield_controllor.h"
#include "race_ui/world/road_model.h"
#include "race_ui/world/scenery.h"
#include "race_ui/world/weather.h"

namespace Marbeck {

// Each Add names its class as a template argument, which is why the headers above are included. A
// new component needs both its include and its row.
void RegisterRaceUIComponents(ComponentRegistry& registry) {
  registry.Add<CameraEffect>("CameraEffect");
  registry.Add<CarCameraFollow>("CarCameraFollow");
  registry.Add<DropCoinItem>("DropCoinItem");
  registry.Add<DropItemManage>("DropItemManage");
  registry.Add<FxExplosion>("FxExplosion");
  registry.Add<GameEndingScoreControllor>("GameEndingScoreControllor");
  // The name is a plain string that the compiler doesn't compare with the class. Whoever renames a
  // class has to decide about its string separately.
  registry.Add<GamePassedGfitControllor>("GamePassedGfitControllor");
  registry.Add<GamePauseControllor>("GamePauseControllor");
  registry.Add<GamePlayerUIControllor>("GamePlayerUIControllor");
  registry.Add<GameRankControler>("GameRankControler");
  registry.Add<GameRankItem>("GameRankItem");
  registry.Add<GameRebornControllor>("GameRebornControllor");
  registry.Add<GameResumeControllor>("GameResumeControllor");
  registry.Add<GameSkillControl>("GameSkillControl");
  registry.Add<GameUIManager>("GameUIManager");
  registry.Add<HintInGameControllor>("HintInGameControllor");
  registry.Add<HudClock>("HudClock");
  registry.Add<HudCounters>("HudCounters");
  registry.Add<HudProgressBar>("HudProgressBar");
  registry.Add<LevelGiftControllor>("LevelGiftControllor");
  // GameEndingScoreControllor fetches this one as its part "goLevelMode" to show a win or a loss.
  registry.Add<LevelResultPanel>("LevelResultPanel");
  registry.Add<MissionBoard>("MissionBoard");
  registry.Add<ParticleAnimation>("ParticleAnimation");
  // Applies its sorting order once, in OnCreated, so a later change of OrderInLayer doesn't reach
  // the visual.
  registry.Add<ParticleLayer>("ParticleLayer");
  // CarParticleControl looks for these below a car and sets up drift effects only if it finds
  // exactly four.
  registry.Add<PlayerWheelsRotation>("PlayerWheelsRotation");
  registry.Add<PropTips>("PropTips");
  registry.Add<ProtectShieldControllor>("ProtectShieldControllor");
  registry.Add<RoadModel>("RoadModel");
  registry.Add<SceneParticleController>("SceneParticleController");
  registry.Add<Scenery>("Scenery");
  registry.Add<ShieldAnim>("ShieldAnim");
  registry.Add<ShowFPS>("ShowFPS");
  registry.Add<ShowLabel>("ShowLabel");
  registry.Add<ShowSystemInfo>("ShowSystemInfo");
  registry.Add<TextureAnim>("TextureAnim");
  registry.Add<TimeManager>("TimeManager");
  registry.Add<UIItemData>("UIItemData");
  registry.Add<Weather>("Weather");
}

}  // namespace Marbeck

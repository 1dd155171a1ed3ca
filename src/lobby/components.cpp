/*
 * Enters the lobby's component classes in a registry, each under its class name as text. The
 * compiler can't compare the string with the type beside it, so a mistyped name or a swapped pair
 * still builds. A new lobby component needs both its include above and its own Add line below. The
 * includes are grouped by folder, while the Add lines run alphabetically by name, which makes a
 * gap or a duplicate easy to spot.
 */
#include "lobby/components.h"

#include "lobby/background/bg_manager.h"
#include "lobby/background/move.h"
#include "lobby/currency/property_display_controllor.h"
#include "lobby/currency/strength_recovery.h"
#include "lobby/guide/breathing_effect.h"
#include "lobby/guide/finger_guide_effect.h"
#include "lobby/guide/ui_guide_controllor.h"
#include "lobby/heroes/character_detail_controllor.h"
#include "lobby/heroes/hero_stage.h"
#include "lobby/heroes/one_key_to_full_level_controllor.h"
#include "lobby/heroes/page_point.h"
#include "lobby/heroes/zerandor_item.h"
#include "lobby/heroes/zerandor_zhaohuan_controllor.h"
#include "lobby/home/home_layout.h"
#include "lobby/home/main_interface_controllor.h"
#include "lobby/levels/level_info_controllor.h"
#include "lobby/levels/level_select_controllor.h"
#include "lobby/levels/level_select_item.h"
#include "lobby/levels/lock_tip_controllor.h"
#include "lobby/levels/task_item.h"
#include "lobby/settings/complain_controllor.h"
#include "lobby/settings/exit_game_controllor.h"
#include "lobby/settings/setting_controllor.h"
#include "platform/core/component_registry.h"

namespace Marbeck {

// The strings repeat the classes' spelling, Controllor included; a corrected spelling would be a
// different name to the registry.
void RegisterLobbyComponents(ComponentRegistry& registry) {
  registry.Add<BGManager>("BGManager");
  registry.Add<BreathingEffect>("BreathingEffect");
  registry.Add<CharacterDetailControllor>("CharacterDetailControllor");
  registry.Add<ComplainControllor>("ComplainControllor");
  registry.Add<ExitGameControllor>("ExitGameControllor");
  registry.Add<FingerGuideEffect>("FingerGuideEffect");
  registry.Add<HeroStage>("HeroStage");
  registry.Add<HomeLayout>("HomeLayout");
  registry.Add<LevelInfoControllor>("LevelInfoControllor");
  registry.Add<LevelSelectControllor>("LevelSelectControllor");
  registry.Add<LevelSelectItem>("LevelSelectItem");
  registry.Add<LockTipControllor>("LockTipControllor");
  registry.Add<MainInterfaceControllor>("MainInterfaceControllor");
  // Speed and width start at 0, so a Move stands still until its described fields are given
  // values.
  registry.Add<Move>("Move");
  registry.Add<OneKeyToFullLevelControllor>("OneKeyToFullLevelControllor");
  registry.Add<PagePoint>("PagePoint");
  registry.Add<PropertyDisplayControllor>("PropertyDisplayControllor");
  registry.Add<SettingControllor>("SettingControllor");
  // PropertyDisplayControllor looks this one up as its part of the same name and drives it from
  // there.
  registry.Add<StrengthRecovery>("StrengthRecovery");
  registry.Add<TaskItem>("TaskItem");
  registry.Add<UIGuideControllor>("UIGuideControllor");
  registry.Add<ZerandorItem>("ZerandorItem");
  registry.Add<ZerandorZhaohuanControllor>("ZerandorZhaohuanControllor");
}

}  // namespace Marbeck

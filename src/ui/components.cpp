/*
 * Enters the UI's component types into the registry, each under a string equal to its class name.
 * The calls don't build on one another; they are sorted by key, with capitals before small
 * letters, which puts ModeScreenmodel ahead of ModelGame.
 */
#include "ui/components.h"

#include "platform/core/component_registry.h"
#include "ui/boxes/dialog_box.h"
#include "ui/boxes/side_panels.h"
#include "ui/boxes/ui_box_tween.h"
#include "ui/icons/data_sprite.h"
#include "ui/models/animator_manager.h"
#include "ui/models/mecha_animator_manager.h"
#include "ui/navigation/actor_camera_controller.h"
#include "ui/navigation/event_layer_controller.h"
#include "ui/navigation/translucent_ui_mask_manager.h"
#include "ui/navigation/ui_manager.h"
#include "ui/shell/loading_page.h"
#include "ui/shell/platform_setting.h"
#include "ui/widgets/button_tween.h"
#include "ui/widgets/cover_screen.h"
#include "ui/widgets/destroy_item.h"
#include "ui/widgets/material_swap.h"
#include "ui/widgets/my_click_trigger.h"
#include "ui/widgets/planning.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/quality_particle_control.h"

namespace Marbeck {

// The strings are separate from the C++ names: renaming a class leaves its key unchanged until the
// literal is edited too. MainBg and the ModeScreen types come from headers that aren't included
// directly above, so removing an include can break their lines.
void RegisterUIComponents(ComponentRegistry& registry) {
  registry.Add<ActorCameraController1>("ActorCameraController1");
  registry.Add<AnimatorManager>("AnimatorManager");
  registry.Add<ButtonTween>("ButtonTween");
  registry.Add<ChangeToGrayMaterial>("ChangeToGrayMaterial");
  registry.Add<CoverScreen>("CoverScreen");
  // Its base ManagerSprite has no entry of its own, as it selects a sprite but doesn't paint.
  registry.Add<DataSprite>("DataSprite");
  registry.Add<DestroyItem>("DestroyItem");
  registry.Add<DialogBox>("DialogBox");
  registry.Add<EventLayerController>("EventLayerController");
  registry.Add<ItemGame>("ItemGame");
  registry.Add<LoadingPage>("LoadingPage");
  registry.Add<MainBg>("MainBg");
  registry.Add<MechaAnimatorManager>("MechaAnimatorManager");
  // The three ModeScreen types add no members and differ in their first base: a box, an item or a
  // model.
  registry.Add<ModeScreen>("ModeScreen");
  registry.Add<ModeScreenItem>("ModeScreenItem");
  registry.Add<ModeScreenmodel>("ModeScreenmodel");
  registry.Add<ModelGame>("ModelGame");
  registry.Add<MyClickTrigger>("MyClickTrigger");
  registry.Add<Planning>("Planning");
  registry.Add<PlanningController>("PlanningController");
  registry.Add<PlatformSetting>("PlatformSetting");
  registry.Add<ProgressBar>("ProgressBar");
  registry.Add<ProgressBarNoMask>("ProgressBarNoMask");
  registry.Add<QualityParticleControl>("QualityParticleControl");
  registry.Add<SidePanels>("SidePanels");
  registry.Add<SpriteAdditionalMaterial>("SpriteAdditionalMaterial");
  registry.Add<TranslucentUIMaskManager>("TranslucentUIMaskManager");
  // A box can do without this component: UIBoxBase looks it up with Get, and a PopupBox that lacks
  // it is deactivated without an animation.
  registry.Add<UIBoxTween>("UIBoxTween");
  registry.Add<UIManager>("UIManager");
}

}  // namespace Marbeck

/*
 * Small helpers that the activity boxes share for effects, progress bars, reward slots, level
 * events and cloned rows. They find parts by fixed names, so a view or slot passed in must contain
 * those names.
 */
#include "activities/view_parts.h"

#include <fmt/format.h>

#include "data/game_gui.h"
#include "data/profile/player_data.h"
#include "data/tables/reward_data.h"
#include "platform/render/particles/particle_system.h"
#include "platform/ui/text.h"
#include "ui/icons/data_sprite.h"
#include "ui/widgets/progress_bar.h"

namespace Marbeck::ScriptsUIScene {

void PlayEffect(SceneObject& effect) {
  effect.SetActive(true);
  effect.Get<ParticleSystem>()->Play();
}

void ShowProgress(const UIView& view, int count, int target) {
  // Both numbers are cast first, since 3 / 5 in integers would be 0 instead of 0.6. The target
  // must not be 0.
  view.Part<ProgressBarNoMask>("Bar/Fill").SetProgress(static_cast<float>(count) / static_cast<float>(target));
  view.SetText("Bar/Label", fmt::format("{}/{}", count, target));
}

void ShowReward(const SceneObject& slot, int rewardId, int count) {
  SetIcon(*slot.Find("Icon"), RewardData::Instance().GetIconName(rewardId));
  slot.Find<Text>("Count")->text = fmt::format("X{}", count);
}

void SendLevelEvent(CollectInfoEvent::EventType event) {
  CollectInfoEvent::SendEvent(event, {"Level", std::to_string(PlayerData::Instance().GetSelectedLevel())});
}

SceneObject& RowCloner::Place(std::string_view field, SceneObject& parent, std::string name, Vec3 position) {
  // The row is created under its parent first, as the position set below is relative to that
  // parent.
  SceneObject& row = *ShowScreen(GameGUI::Instance().TemplateOf(field), &parent);
  row.SetName(std::move(name));
  row.SetLocalPosition(position);
  return row;
}

}  // namespace Marbeck::ScriptsUIScene

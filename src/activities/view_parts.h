#pragma once

#include <string>

#include "online/collect_info_event.h"
#include "ui/boxes/screen_cloner.h"

namespace Marbeck::ScriptsUIScene {

/// Switches the effect on and plays its particles.
void PlayEffect(SceneObject& effect);
/// Fills the view's "Bar" and labels it "3/5".
void ShowProgress(const UIView& view, int count, int target);
/// Gives a reward slot the reward's icon and "X3".
void ShowReward(const SceneObject& slot, int rewardId, int count);
/// Sends the event with the selected "Level".
void SendLevelEvent(CollectInfoEvent::EventType event);

/// Makes the rows of a box.
class RowCloner : public ScreenCloner {
 public:
  /// `field` names the row's template in the game's configuration.
  template <class Row>
  Row& Add(std::string_view field, SceneObject& parent, std::string name, Vec3 position) {
    return *Place(field, parent, std::move(name), position).Get<Row>();
  }

 private:
  SceneObject& Place(std::string_view field, SceneObject& parent, std::string name, Vec3 position);
};

}  // namespace Marbeck::ScriptsUIScene

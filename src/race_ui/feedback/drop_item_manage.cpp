/*
 * Makes the short-lived coins and labels of the race's feedback. Each is cloned from a GameGUI
 * template onto the canvas and then animates itself; when its animation completes, it comes back
 * through Recycle. Coins need the HUD for their target, but labels don't.
 */
#include "race_ui/feedback/drop_item_manage.h"

#include "data/game_gui.h"
#include "data/tables/model_data.h"
#include "platform/core/fields.h"
#include "platform/render/camera.h"
#include "race_ui/feedback/drop_items.h"
#include "race_ui/hud/game_player_ui_controllor.h"

namespace Marbeck::ScriptsGameScene {
namespace {

constexpr float kDestructionDelay = 2.5f;

}  // namespace

void DropItemManage::Describe(Fields& fields) {
  fields.Required("UICanvas", uiCanva);
  fields.Required("UICamera", uiCamera);
  fields.Required("MainCamera", mainCamera);
  fields.Required("DropItemPool", dropItemPool);
}

Vec3 DropItemManage::GetUIPos(Vec3 worldPos) const {
  // The main camera turns the track point into a pixel, and the UI camera turns that pixel into a
  // point of the canvas. The depth is dropped, so the result lies at z 0 however far away the
  // point was.
  const Vec2 pixel = mainCamera->WorldToScreenPoint(worldPos);
  return {Vec2(uiCamera->ScreenToWorldPoint({pixel, 0})), 0};
}

void DropItemManage::DropCoin(Vec3 worldPos, int Count) {
  const auto* hud = GamePlayerUIControllor::Instance();
  // With no HUD there is no counter to fly to, so no coins are made.
  if (!hud) return;
  // The counter keeps to its corner, so its place depends on the screen's shape.
  const Vec3 counter = hud->Part("CoinCounter/Icon").Position();
  for (int i = 0; i < Count; ++i) {
    SceneObject& coin = *screens_.ShowScreen(GameGUI::Instance().TemplateOf("dropCoinItem"), uiCanva);
    coin.SetLocalPosition(GetUIPos(worldPos));
    coin.Get<DropCoinItem>()->ShowOneAndMoveToBar(counter);
  }
}

ShowLabel& DropItemManage::NewLabel() {
  return *screens_.ShowScreen(GameGUI::Instance().TemplateOf("showLabel"), uiCanva)->Get<ShowLabel>();
}

void DropItemManage::ShowCircleCount(int count) {
  ShowLabel& label = NewLabel();
  label.SetShown("Lap", true);
  label.Show(std::to_string(count), "flag");
}

void DropItemManage::ShowWeedOut(int playerID) {
  const ModelData& heroes = ModelData::Instance();
  NewLabel().Show("Passed " + heroes.GetName(playerID), heroes.GetPlayerIcon(playerID));
}

void DropItemManage::ShowGetColorEgg() {
  NewLabel().Show("Egg treasure", "color_egg_icon");
}

void DropItemManage::Recycle(SceneObject& item) const {
  item.SetActive(false);
  item.SetParent(dropItemPool);
  // The item is hidden and moved to the pool at once, but destroyed 2.5 seconds later.
  item.DestroyAfter(kDestructionDelay);
}

}  // namespace Marbeck::ScriptsGameScene

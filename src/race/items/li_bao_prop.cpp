/*
 * Decides at spawn whether the gift box is seen. The player's touch then hides it, pauses the race
 * and opens the offer, with a callback that uses a `FlyBmob` prop after the purchase. The flag for
 * a box already shown lives in a service, so all boxes share it.
 */
#include "race/items/li_bao_prop.h"

#include "data/profile/player_data.h"
#include "data/tables/level_data.h"
#include "online/collect_info_event.h"
#include "platform/core/fields.h"
#include "platform/core/tween.h"
#include "race/cars/player_car_control.h"
#include "race/flow/game_controller.h"
#include "race/presenters/race_boxes.h"
#include "race/props/prop_control.h"

namespace Marbeck::ScriptsGameScene {
namespace {

constexpr float kHalfTurnSeconds = 2;

struct GiftOnTrack {
  bool isShow = false;
};

bool IsGiftPending() {
  if (PlayerData::Instance().IsWuJinGameMode()) return false;
  const int level = PlayerData::Instance().GetSelectedLevel();
  return LevelData::Instance().GetYizeGiftState(level) || LevelData::Instance().GetFreeYizeGiftState(level);
}

}  // namespace

// Hands out the stored flag itself, so a caller can write through it; this class only sets it to
// true.
bool& LiBaoProp::isShow() {
  return Service<GiftOnTrack>().isShow;
}

void LiBaoProp::Describe(Fields& fields) {
  PropsBase::Describe(fields);
  fields("modelArray", modelArray_);
}

void LiBaoProp::Init() {
  PropsBase::Init();
  // The exchange runs only when a gift is pending, so other levels leave the flag alone. The first
  // box reads false and stays; the next reads true and hides.
  if (!IsGiftPending() || std::exchange(isShow(), true)) return Hide();
  for (SceneObject* model : modelArray_) {
    Tweens::LocalRotate(*model, {0, 180, 0}, kHalfTurnSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kEndless, LoopType::Incremental);
  }
}

void LiBaoProp::Reset() {
  // The turns loop endlessly, so they have to be ended before the box goes back to the pool.
  for (SceneObject* model : modelArray_) Tweens::Kill(*model);
}

void LiBaoProp::GetItem(PropControl* propCon) {
  if (!propCon || !propCon->isPlayer) return;
  Hide();
  GameController::Instance()->PauseGame();
  const int level = PlayerData::Instance().GetSelectedLevel();
  const bool isFree = LevelData::Instance().GetFreeYizeGiftState(level);
  Service<RaceBoxes>().ShowLevelGift(isFree ? PayType::FreeInnerGameGift : PayType::InnerGameGift, Complete);
  if (isFree) return;
  CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Gift_Light,
                              {"State", "Pop up automatically", "Level", std::to_string(level)});
}

void LiBaoProp::Complete() {
  // Being static, the callback holds no pointer to the box, and it looks up the player's car only
  // when it runs.
  if (auto* player = PlayerCarControl::Instance()) player->propCon->UsePropByType(PropType::FlyBmob);
}

}  // namespace Marbeck::ScriptsGameScene

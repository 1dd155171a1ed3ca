/*
 * Shows the final standings: the HUD gives way to a panel with one row for each car that fits,
 * sorted as the race mode demands. Showing the box fills the rows and starts a timer, and hiding
 * it hands control to GameController for the end of the game. The race mode decides both the sort
 * key and which rows carry a time.
 */
#include "race_ui/ending/game_rank_controler.h"

#include "data/tables/model_data.h"
#include "platform/core/tween.h"
#include "platform/ui/rect.h"
#include "race/cars/car_move.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_controller.h"
#include "race_ui/hud/game_player_ui_controllor.h"
#include "race_ui/race_texts.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr float kShowSeconds = 5;
constexpr float kRowHeight = 65;
constexpr float kPanelMargins = 81;
constexpr float kRowStartX = 600;
constexpr float kRowSlideSeconds = 0.3f;
constexpr float kRowStagger = 0.15f;

bool IsWeedout() {
  return CarManager::Instance()->gameLevelModel == GameLevelModel::Weedout;
}

/// Cars with equal times, which are all those still driving, keep their order by distance.
std::vector<CarMove*> FinalOrder() {
  std::vector<CarMove*> cars = CarManager::Instance()->GetCarMoveSortList();
  // In an elimination race the first key is 0 for each car, so distance alone decides: cars at 900
  // and 700 get (0, -900) and (0, -700), and the farther one leads. Otherwise the shorter time
  // leads.
  std::ranges::sort(cars, {},
                    [](const CarMove* car) { return std::pair(IsWeedout() ? 0 : car->runningTime, -car->moveLen); });
  return cars;
}

std::optional<float> FinishTime(const CarMove& car) {
  const CarManager& race = *CarManager::Instance();
  // Elimination rows share the player's time: it goes to the player and to cars at least as far
  // along, and the others get none.
  if (IsWeedout() && car.moveLen >= race.playerCarMove->moveLen) return race.playerUseTime;
  if (!IsWeedout() && car.isFinish) return car.runningTime;
  return std::nullopt;
}

void SlideIn(SceneObject& row, float delay) {
  row.SetLocalPosition({kRowStartX, row.LocalPosition().y, 0});
  Tweens::LocalMoveX(row, 0, kRowSlideSeconds).SetEase(Ease::OutBack).SetDelay(delay);
}

}  // namespace

void GameRankItem::SetData(int rank, int carId, std::optional<float> useTime, bool isPlayer) const {
  SetText("rankIndexText", rank);
  SetText("nameText", ModelData::Instance().GetName(carId));
  SetIcon("iconSprite", ModelData::Instance().GetPlayerIcon(carId));
  SetShown("timeText", useTime.has_value());
  SetText("timeText", SecondsToTimeStr(useTime.value_or(0)));
  SetShown("unFinishText", !useTime);
  SetText("unFinishText", IsWeedout() ? "Finished" : "Un Finish");
  SetShown("particleGO", isPlayer);
}

void GameRankControler::Show() {
  GamePlayerUIControllor::Instance()->Object().SetActive(false);
  UIBoxBase::Show();
  InitRankData();
  CallAfter(kShowSeconds, [this] { Hide(); });
}

void GameRankControler::InitRankData() const {
  const std::vector<CarMove*> cars = FinalOrder();
  const std::vector<GameRankItem*> itemList = Object().AllInChildren<GameRankItem>();
  Rect& panel = Part<Rect>("Panel");
  // Six cars give a height of 81 + 65 * 6 = 471.
  panel.SetSize({panel.Size().x, kPanelMargins + kRowHeight * static_cast<float>(cars.size())});
  for (std::size_t i = 0; i < itemList.size(); ++i) {
    SceneObject& row = itemList[i]->Object();
    // Spare rows are switched off, and the check below then keeps the loop from reading past the
    // last car.
    row.SetActive(i < cars.size());
    if (!row.ActiveSelf()) continue;
    itemList[i]->SetData(static_cast<int>(i) + 1, cars[i]->carId, FinishTime(*cars[i]), cars[i]->isPlayer);
    SlideIn(row, kRowStagger * static_cast<float>(i));
  }
}

void GameRankControler::Hide() {
  // Drops the timed Hide that is still pending when the box closes early; otherwise it would run
  // later and call ShowEndGame again.
  CancelAllCalls();
  Object().SetActive(false);
  ReportHidden();
  GameController::Instance()->ShowEndGame();
}

}  // namespace Marbeck::ScriptsUI

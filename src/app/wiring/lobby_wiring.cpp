/*
 * Binds the lobby's interfaces to the prize wheel and to boxes of the race.
 */
#include "activities/wheel/turnplate_controllor.h"
#include "app/wiring/wiring.h"
#include "lobby/lobby_links.h"
#include "race_ui/guided_race_boxes.h"
#include "race_ui/offers/game_reborn_controllor.h"

namespace Marbeck {
namespace {

class WiredPrizeWheelView : public PrizeWheelView {
  void SetTurnTimes() override {
    // The instance is looked up on each call, so a wheel that comes or goes between calls needs no
    // new binding.
    if (const auto* wheel = TurnplateControllor::Instance()) wheel->SetTurnTimes();
  }
};

class WiredReviveView : public ReviveView {
  void RefreshTipsNum() override {
    if (auto* box = GameRebornControllor::Instance()) box->RefreshTipsNum();
  }
};

}  // namespace

void WireLobbyLayer() {
  Provide<PrizeWheelView, WiredPrizeWheelView>();
  Provide<ReviveView, WiredReviveView>();
  Provide<GuidedRace, GuidedRaceBoxes>();
}

}  // namespace Marbeck

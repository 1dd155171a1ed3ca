#include "activities/draws/daily_draw_box.h"

#include <utility>

#include "data/profile/player_data.h"

namespace Marbeck::ScriptsUIScene {

void DailyDrawBox::SetUpCoolDown(const DailyLedger& ledger, DailyLimits limits) {
  DailyCoolDown& coolDown = Object().Add<DailyCoolDown>();
  coolDown.changed.Connect(this, [this] {
    SetText("TurnsLeft", CoolDown().TurnsLeft());
    ShowCoolDown();
  });
  coolDown.SetUp(ledger, std::move(limits));
  OnProfileReplaced([this] { CoolDown().Restart(); });
}

void DailyDrawBox::Show() {
  LobbyPopupBox::Show();
  CoolDown().InitTimeRecover();
}

void DailyDrawBox::OnAppFocus(bool /*focused*/) {
  if (auto* coolDown = Get<DailyCoolDown>()) coolDown->InitTimeRecover();
}

void DailyDrawBox::UseTurn() {
  CoolDown().UseTurn();
  isPrizeOwed_ = true;
}

void DailyDrawBox::PayPrize() {
  if (std::exchange(isPrizeOwed_, false)) GrantPrize();
}

// The prize comes at the end of the turn's show, which quitting, a scene change or a hidden box cuts short. The turn
// is spent and saved by then, so the prize is granted and saved at once.
void DailyDrawBox::CutTurnShort() {
  StopAllRoutines();
  StopTurnShow();
  if (!isPrizeOwed_) return;
  PayPrize();
  PlayerData::Instance().SaveData();
}

}  // namespace Marbeck::ScriptsUIScene

#include "activities/draws/daily_draw_box.h"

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

}  // namespace Marbeck::ScriptsUIScene

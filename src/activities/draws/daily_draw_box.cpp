#include "activities/draws/daily_draw_box.h"

#include <utility>

#include "data/profile/player_data.h"

namespace Marbeck::ScriptsUIScene {
namespace {

/// Where the device notes keep the prize of each draw that is drawn and not yet granted.
constexpr std::string_view kOwedPrizes = "OwedPrizes";

}  // namespace

void DailyDrawBox::SetUpCoolDown(const DailyLedger& ledger, DailyLimits limits) {
  name_ = ledger.name;
  DailyCoolDown& coolDown = Object().Add<DailyCoolDown>();
  coolDown.changed.Connect(this, [this] {
    SetText("TurnsLeft", CoolDown().TurnsLeft());
    ShowCoolDown();
  });
  coolDown.SetUp(ledger, std::move(limits));
  OnProfileReplaced([this] {
    CoolDown().Restart();
    PayPrize();
  });
  // A turn whose show the app didn't live to see the end of.
  PayPrize();
}

void DailyDrawBox::Show() {
  LobbyPopupBox::Show();
  CoolDown().InitTimeRecover();
}

void DailyDrawBox::OnAppFocus(bool /*focused*/) {
  if (auto* coolDown = Get<DailyCoolDown>()) coolDown->InitTimeRecover();
}

void DailyDrawBox::UseTurn() {
  PlayerData& player = PlayerData::Instance();
  const auto held = player.HoldSaves();
  PayPrize();
  CoolDown().UseTurn();
  Json turn = Json::MakeObject({{"occasion", CoolDown().LastTurnName()}, {"prize", DrawPrize()}});
  OwedPrizes().Set(name_, std::move(turn));
  player.SaveData();
}

void DailyDrawBox::PayPrize() {
  const Json* owed = OwedPrizes().Find(name_);
  if (!owed) return;
  const Json turn = *owed;
  PlayerData& player = PlayerData::Instance();
  const auto held = player.HoldSaves();
  OwedPrizes().Erase(name_);
  GrantPrize(turn["prize"], turn["occasion"].AsString());
  player.SaveData();
}

// The prize comes at the end of the turn's show, which quitting, a scene change or a hidden box cuts short. The turn
// is spent and saved by then, so the prize is granted at once.
void DailyDrawBox::CutTurnShort() {
  StopAllRoutines();
  StopTurnShow();
  PayPrize();
}

Json& DailyDrawBox::OwedPrizes() const {
  Json& notes = PlayerData::Instance().DeviceNotes();
  if (Json* owed = notes.Find(kOwedPrizes); owed && owed->IsObject()) return *owed;
  return notes.Set(kOwedPrizes, Json::MakeObject());
}

}  // namespace Marbeck::ScriptsUIScene

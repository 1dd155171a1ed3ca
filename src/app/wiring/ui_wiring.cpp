/*
 * Gives the shell its way to the account, the analytics, the race, the offers, the lobby and the
 * exchange activity. Adapters for lobby screens test for an instance on each call and drop the
 * call when there is none. Those for data objects forward without a test, because their Instance()
 * yields an object and not a pointer.
 */
#include "activities/exchange/exchange_activity_data.h"
#include "app/wiring/wired_heroes.h"
#include "app/wiring/wiring.h"
#include "lobby/currency/property_display_controllor.h"
#include "lobby/home/main_interface_controllor.h"
#include "lobby/levels/level_info_controllor.h"
#include "lobby/levels/lock_tip_controllor.h"
#include "online/account/online_account_steps.h"
#include "online/collect_info_event.h"
#include "race/flow/game_controller.h"
#include "shop/offers/pay_json_data.h"
#include "ui/links/lobby_view.h"
#include "ui/links/shell_links.h"

namespace Marbeck {
namespace {

class WiredLoadingAnalytics : public LoadingAnalytics {
  void ReportLoading(const std::string& state) override {
    // The state is sent beside the fixed name "state", so reports of different states share one
    // event type, Loading.
    CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Loading, {"state", state});
  }
};

class WiredRaceStarter : public RaceStarter {
  // The pointer is used untested, so the game controller must exist by the time the loading page
  // starts a race.
  void StartFromLoading() override { GameController::Instance()->StartFromLoading(); }
};

class WiredOfferDocuments : public OfferDocuments {
  void RefreshJsonData() override { PayJsonData::Instance().RefreshJsonData(); }
  void UpdateJsonData(const std::string& text) override { PayJsonData::Instance().UpdateJsonData(text); }
};

// Showing and hiding the heroes comes from the base class, aimed at MainInterfaceControllor; this
// class adds only the refresh.
class WiredLobbyView : public WiredHeroes<LobbyView, MainInterfaceControllor> {
  void RefreshFromPlayerDataAfterSync() override {
    // Without a lobby instance the refresh is skipped and not repeated later.
    if (auto* lobby = MainInterfaceControllor::Instance()) lobby->RefreshFromPlayerDataAfterSync();
  }
};

class WiredCurrencyBar : public CurrencyBar {
  void ChangeLayer() override {
    if (auto* bar = PropertyDisplayControllor::Instance()) bar->ChangeLayer();
  }
  void EnsureVisible() override {
    if (auto* bar = PropertyDisplayControllor::Instance()) bar->EnsureVisible();
  }
};

class WiredLevelScreens : public LevelScreens {
  void SetLevelBoxModelIndex(int index) override {
    // Each of these setters reaches only a box that already exists; the value isn't stored for a
    // later one.
    if (auto* box = LevelInfoControllor::Instance()) box->SetModelIndex(index);
  }
  void InitLevelBox(int level) override {
    if (auto* box = LevelInfoControllor::Instance()) box->InitData(level);
  }
  void InitUnlockTip() override {
    // The tip's type is fixed here, so callers of this interface can ask for the unlock tip and no
    // other.
    if (auto* tip = LockTipControllor::Instance()) tip->InitData(LockTipType::UnlockTip);
  }
};

class WiredExchangeActivityStore : public ExchangeActivityStore {
  void InitFromServer() override { ExchangeActivityData::Instance().InitFromServer(); }
  void SaveData() override { ExchangeActivityData::Instance().SaveData(); }
};

}  // namespace

void WireUILayer() {
  Provide<AccountSteps, OnlineAccountSteps>();
  Provide<LoadingAnalytics, WiredLoadingAnalytics>();
  Provide<RaceStarter, WiredRaceStarter>();
  Provide<OfferDocuments, WiredOfferDocuments>();
  Provide<LobbyView, WiredLobbyView>();
  Provide<CurrencyBar, WiredCurrencyBar>();
  Provide<LevelScreens, WiredLevelScreens>();
  Provide<ExchangeActivityStore, WiredExchangeActivityStore>();
}

}  // namespace Marbeck

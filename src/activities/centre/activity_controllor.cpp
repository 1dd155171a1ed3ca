/*
 * Runs the activity centre's doors and the common part of the boxes behind them. The host's
 * switches decide which doors open and which boxes get built. A box reports how many rewards wait
 * in it through Refresh, and the centre turns those counts into a badge on the door and one on the
 * main interface.
 */
#include "activities/centre/activity_controllor.h"

#include <algorithm>

#include "activities/view_parts.h"
#include "data/profile/player_data.h"
#include "data/tables/activity_data.h"
#include "lobby/home/main_interface_controllor.h"
#include "ui/navigation/box_manager.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck::ScriptsUIScene {

bool IsActivityOpen(UISceneModuleType module) {
  const PlatformSetting& host = PlatformSetting::GetOrCreate();
  switch (module) {
    case UISceneModuleType::ExchangeActivity:
      return host.isOpenExchangeActivity;
    case UISceneModuleType::LuckyNumbers:
      return host.isOpenLuckyNumbersActivity;
    case UISceneModuleType::GamePlayingActivity:
      return host.isOpenGamePlayingActivity;
    case UISceneModuleType::ClearanceRedPaper:
      return host.isOpenClearanceRedPaper;
    default:
      // A module without a switch of its own counts as closed.
      return false;
  }
}

void ActivityItem::Init(int id) {
  const ActivityData& table = ActivityData::Instance();
  SetIcon("IconImage", table.GetIconName(id));
  SetText("TitleText", table.GetTitle(id));
  SetText("DescText", table.GetDesc(id));
  const UISceneModuleType module = table.GetUISceneModuleType(id);
  SetShown("GoButton", IsActivityOpen(module));
  SetShown("GrayButton", !IsActivityOpen(module));
  // The module is captured by value, because the click comes long after this method has returned.
  OnClick("GoButton", [module] { ShowModule(module); });
}

void ActivityControllor::Init() {
  RegisterInstance();
  CloseOnClick();
  for (int row = 1; row <= kRowCount; ++row) {
    Row(row).Init(row);
    SetTipCount(row, 0);
  }
}

ActivityItem& ActivityControllor::Row(int row) const {
  return Part<ActivityItem>("ActivityItem" + std::to_string(row));
}

void ActivityControllor::Show() {
  LobbyPopupBox::Show();
  SendLevelEvent(CollectInfoEvent::EventType::Activity);
}

void ActivityControllor::SetTipCount(int row, int count) {
  // Rows count from 1 and the array from 0; a row outside 1 to 4 makes at() throw.
  tipCounts_.at(row - 1) = count;
  Row(row).SetShown("Tips", count > 0);
  // The main badge depends on all doors: with counts 0, 2, 0, 1, clearing row 2 leaves a highest
  // count of 1, and the badge stays.
  MainInterfaceControllor::Instance()->SetShown("ActivityTips", std::ranges::max(tipCounts_) > 0);
}

void ActivityBox::Init() {
  CloseOnClick();
  // A closed activity stops here, so its ShowState doesn't run and its door keeps the count of 0.
  if (!IsActivityOpen(module_)) return;
  Build();
  OnProfileReplaced([this] { Refresh(); });
  Refresh();
}

void ActivityBox::Refresh() {
  // ShowState both redraws the box and gives the count. The centre must have registered itself
  // before a box gets here.
  ActivityControllor::Instance()->SetTipCount(row_, ShowState());
}

void ActivityBox::SaveAndRefresh() {
  PlayerData::Instance().SaveData();
  Refresh();
}

}  // namespace Marbeck::ScriptsUIScene

/*
 * Connects the three mission rows with the mission manager and keeps the lobby's count of
 * claimable missions up to date. InitData first settles which day it is and then redraws, while
 * SetData only redraws from what the manager holds. Claims start in a row and come back here as
 * signals, which end in a redraw.
 */
#include "activities/missions/daily_mission_controllor.h"

#include "activities/view_parts.h"
#include "lobby/home/main_interface_controllor.h"

namespace Marbeck::ScriptsUIScene {
namespace {

constexpr int kSlotCount = DailyMissionCheckManager::dailyMissionCount;

}  // namespace

void DailyMissionControllor::Init() {
  RegisterInstance();
  CloseOnClick();
  for (int slot = 0; slot < kSlotCount; ++slot) Row(slot).Init();
  DailyMissionCheckManager& missions = DailyMissionCheckManager::Instance();
  // The missions must be loaded before InitData runs, as MissionIn throws on an empty list.
  missions.Init();
  missions.claimed.Connect(this, &DailyMissionControllor::OnClaimed);
  // The row locked itself when it was pressed. The redraw works out its state anew, which makes
  // the button usable again.
  missions.claimFailed.Connect(this, [this] { SetData(); });
  OnProfileReplaced([this] { InitData(); });
  InitData();
}

DailyMissionItem& DailyMissionControllor::Row(int slot) const {
  return Part<DailyMissionItem>("Item" + std::to_string(slot + 1));
}

void DailyMissionControllor::InitData() const {
  DailyMissionCheckManager::Instance().StartOrResumeDay();
  SetData();
}

void DailyMissionControllor::SetData() const {
  for (int slot = 0; slot < kSlotCount; ++slot) Row(slot).SetData(DailyMissionCheckManager::Instance().MissionIn(slot));
  SetTipsCount();
}

void DailyMissionControllor::SetTipsCount() const {
  // Reads the states that the rows were last given, so it has to follow their SetData. A locked
  // row is not counted.
  const auto claimable = std::ranges::count(Object().AllInChildren<DailyMissionItem>(), DailyMissionItem::State::CanGet,
                                            &DailyMissionItem::getState);
  MainInterfaceControllor::Instance()->SetTaskCount(static_cast<int>(claimable));
}

void DailyMissionControllor::Show() {
  LobbyPopupBox::Show();
  // Does not check for a new day, so a box opened after midnight still shows the missions of the
  // day that was started.
  SetData();
  SendLevelEvent(CollectInfoEvent::EventType::DailyMission);
}

void DailyMissionControllor::OnClaimed(const DailyMissionDataStruct& mission, bool hasSuccessor) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // The rows still carry the id of the paid mission here, although the manager's slot may have
    // moved on. SetData below overwrites that id, so the search has to come first.
    if (Row(slot).missionId == mission.id) Row(slot).ShowClaimed(mission, hasSuccessor);
  }
  SetData();
}

}  // namespace Marbeck::ScriptsUIScene

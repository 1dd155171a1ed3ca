/*
 * Declares the missions box, whose rows are found by slot from 0 to 2, and which redraws them when
 * it opens, when a claim ends or when the profile is replaced.
 */
#pragma once

#include "activities/missions/daily_mission_item.h"
#include "platform/core/service.h"
#include "ui/boxes/ui_box_base.h"

namespace Marbeck::ScriptsUIScene {

/// Shows the day's three missions.
class DailyMissionControllor : public LobbyPopupBox, public Registered<DailyMissionControllor> {
 public:
  void Init() override;
  void Show() override;
  void Back() override { Close(SoundName::ButtonClick); }

 private:
  DailyMissionItem& Row(int slot) const;
  void InitData() const;
  void SetData() const;
  void SetTipsCount() const;
  void OnClaimed(const DailyMissionDataStruct& mission, bool hasSuccessor);
};

}  // namespace Marbeck::ScriptsUIScene

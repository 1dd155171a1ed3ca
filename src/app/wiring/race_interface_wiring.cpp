#include "app/wiring/race_interface_wiring.h"

#include "race/presenters/race_bookkeeping.h"
#include "race/presenters/race_boxes.h"
#include "race/presenters/race_hud.h"
#include "race_ui/feedback/drop_item_manage.h"
#include "race_ui/game_ui_manager.h"
#include "race_ui/hud/game_player_ui_controllor.h"
#include "race_ui/hud/mission_board.h"
#include "race_ui/hud/prop_tips.h"
#include "race_ui/hud/ui_item_data.h"

namespace Marbeck {
namespace {

GamePlayerUIControllor* Hud() {
  return GamePlayerUIControllor::Instance();
}

class ManagedBoxes : public RaceBoxes {
  void Init() override { GameUIManager::Instance()->Init(); }
  void ShowModule(UISceneModuleType module) override { GameUIManager::Instance()->ShowModule(module); }
};

class ScreenHud : public RaceHud {
  void SetPropIcon(const std::string& iconName) override { Hud()->SetPropIcon(iconName); }
  void SetPropLock(bool isLocked) override { Hud()->SetPropLock(isLocked); }
  void CancelShieldCooldown() override { Hud()->ShieldItemData->HideClippedEffect(); }
  void SetInk(bool isShown) override { Hud()->inkSprite->SetActive(isShown); }
  void ShowItemCooldowns() override {
    for (UIItemData* button : {Hud()->ShieldItemData, Hud()->SpeedUpItemData, Hud()->FlyBombItemData}) {
      button->ShowClippedEffect();
    }
  }
  void ShowOpponentTips(int carId, float xPercent, float distance) override {
    Hud()->ShowOpponentTips(carId, xPercent, distance);
  }
  void HideOpponentTips() override { Hud()->HideOpponentTips(); }

  void ShowUse(int carId, int propId) override { PropTips::Instance()->ShowUse(carId, propId); }
  void ShowBeHit(PropType) override { PropTips::Instance()->ShowBeHit(); }
  void ShowHit(PropType) override { PropTips::Instance()->ShowHit(); }
};

class ScreenFeedback : public RaceFeedback {
  void DropCoin(Vec3 worldPos, int count) override { DropItemManage::Instance()->DropCoin(worldPos, count); }
  void ShowCircleCount(int lap) override { DropItemManage::Instance()->ShowCircleCount(lap); }
  void ShowWeedOut(int carId) override { DropItemManage::Instance()->ShowWeedOut(carId); }
  void ShowGetColorEgg() override { DropItemManage::Instance()->ShowGetColorEgg(); }
};

class BoardMissions : public RaceMissions {
  int MinRank() override { return MissionBoard::Instance()->minRank; }
  void CheckMission() override { MissionBoard::Instance()->CheckMission(); }
};

}  // namespace

void WireRaceInterface() {
  Provide<RaceBoxes, ManagedBoxes>();
  Provide<RaceHud, ScreenHud>();
  Provide<RaceFeedback, ScreenFeedback>();
  Provide<RaceMissions, BoardMissions>();
}

}  // namespace Marbeck

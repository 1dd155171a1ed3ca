/*
 * Carries calls from the race and the tutorial to the HUD and the boxes on screen. Each class
 * implements one interface and finds its target through Instance() at the time of the call, so
 * none of them keeps a pointer or state of its own. GuidedBoxes also answers which scene object a
 * tutorial step points at; it shares the table in ObjectOf between finding a button and showing a
 * control.
 */
#include "app/wiring/race_interface_wiring.h"

#include "lobby/guide/guided_race.h"
#include "lobby/lobby_links.h"
#include "race/presenters/race_bookkeeping.h"
#include "race/presenters/race_boxes.h"
#include "race/presenters/race_hud.h"
#include "race_ui/ending/game_ending_score_controllor.h"
#include "race_ui/ending/hint_in_game_controllor.h"
#include "race_ui/feedback/drop_item_manage.h"
#include "race_ui/game_ui_manager.h"
#include "race_ui/hud/game_player_ui_controllor.h"
#include "race_ui/hud/mission_board.h"
#include "race_ui/hud/prop_tips.h"
#include "race_ui/hud/ui_item_data.h"
#include "race_ui/offers/game_reborn_controllor.h"
#include "race_ui/offers/level_gift_controllor.h"

namespace Marbeck {
namespace {

// Fetched anew on every use, so no pointer to an earlier HUD is kept between calls. The result is
// used without a test, so the HUD has to exist before a call that goes through it.
GamePlayerUIControllor* Hud() {
  return GamePlayerUIControllor::Instance();
}

class ManagedBoxes : public RaceBoxes {
  void Init() override { GameUIManager::Instance()->Init(); }
  void ShowModule(UISceneModuleType module) override { GameUIManager::Instance()->ShowModule(module); }

  void ShowHint(bool isWin, std::function<void()> onHidden) override {
    using HintType = HintInGameControllor::HintType;
    // The box gets its result and its callback before it is shown, so that it doesn't open with
    // the data of an earlier hint. The callback is moved on, so this method must not use it
    // afterwards.
    HintInGameControllor::Instance()->InitData(isWin ? HintType::Win : HintType::Fail, std::move(onHidden));
    ShowModule(UISceneModuleType::HintInGame);
  }

  void ShowLevelGift(PayType offer, std::function<void()> onBought) override {
    LevelGiftControllor::Instance()->Show(offer, std::move(onBought), true);
  }
};

class ScreenHud : public RaceHud {
  void SetPropIcon(const std::string& iconName) override { Hud()->SetPropIcon(iconName); }
  void SetPropLock(bool isLocked) override { Hud()->SetPropLock(isLocked); }
  // Touches the shield button alone; the effects on the speed-up and fly-bomb buttons stay as they
  // are.
  void CancelShieldCooldown() override { Hud()->ShieldItemData->HideClippedEffect(); }
  void SetInk(bool isShown) override { Hud()->inkSprite->SetActive(isShown); }
  // Starts the effect on all three item buttons together, since the call doesn't say which item
  // was used.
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
  // The prop type has no name because the tip takes none: every PropType leads to the same call,
  // here and in ShowHit.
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

class ReviveBox : public ReviveView {
  void RefreshTipsNum() override {
    if (auto* box = GameRebornControllor::Instance()) box->RefreshTipsNum();
  }
};

// Reads the object from the current HUD on each call. A control added to HudControl needs its own
// case here before ButtonOf or ShowControl can use it.
SceneObject* ObjectOf(HudControl control) {
  switch (control) {
    case HudControl::Left:
      return Hud()->leftBtnGO;
    case HudControl::Right:
      return Hud()->rightBtnGO;
    case HudControl::Pause:
      return Hud()->pauseBtnGO;
    case HudControl::GiftBag:
      return Hud()->giftBagGO;
    case HudControl::PickProp:
      return Hud()->pickPropBtnGO;
    case HudControl::UseFlyBomb:
      return Hud()->useFlyBombBtnGO;
    case HudControl::UseSpeedup:
      return Hud()->useSpeedupBtnGO;
    case HudControl::UseShield:
      return Hud()->useShieldBtnGO;
  }
}

class GuidedBoxes : public GuidedRace {
  // Null means that the step has no button here, so callers must test the result. During a race
  // GamePlayerUILeftGuide gives leftBtnGO, while LeftRoleGuide has no case and gives null.
  SceneObject* ButtonOf(UIGuideType step) override {
    using enum UIGuideType;
    // Tested first, so that outside a race the cases below don't reach for the boxes and the HUD
    // of a race.
    if (!GlobalConst::InRace()) return nullptr;
    switch (step) {
      case GameRebornGuide:
        return &GameRebornControllor::Instance()->Part("RebornButton");
      case GameEndingScoreNextGuide:
        return &GameEndingScoreControllor::Instance()->Part("RightContent/NextButton");
      case GameEndingScoreCloseGuide:
        return &GameEndingScoreControllor::Instance()->Part("RightContent/CloseButton");
      case GamePlayerUILeftGuide:
        return ObjectOf(HudControl::Left);
      case GamePlayerUIRightGuide:
        return ObjectOf(HudControl::Right);
      // The names differ, but the step for using the current prop does point at the HUD's
      // pickPropBtnGO.
      case GamePlayerUIUseCurPropGuide:
        return ObjectOf(HudControl::PickProp);
      case GamePlayerUIUseFlyBmobGuide:
        return ObjectOf(HudControl::UseFlyBomb);
      case GamePlayerUIUseSpeedupGuide:
        return ObjectOf(HudControl::UseSpeedup);
      default:
        return nullptr;
    }
  }

  void ShowControl(HudControl control) override { ObjectOf(control)->SetActive(true); }
  void LeftDown() override { Hud()->LeftDown(); }
  void LeftUp() override { Hud()->LeftUp(); }
  void RightDown() override { Hud()->RightDown(); }
  void RightUp() override { Hud()->RightUp(); }
  void UsePropOnClick() override { Hud()->UsePropOnClick(); }
  void UseFlyBmobProp() override { Hud()->UseFlyBmobProp(); }
  void UseSpeedUpProp() override { Hud()->UseSpeedUpProp(); }
  void RebornBtnOnClick() override { GameRebornControllor::Instance()->RebornBtnOnClick(); }
  void NextLevelOnClick() override { GameEndingScoreControllor::Instance()->NextLevelOnClick(); }
  void CloseOnClick() override { GameEndingScoreControllor::Instance()->CloseOnClick(); }
};

}  // namespace

void WireRaceInterface() {
  Provide<RaceBoxes, ManagedBoxes>();
  Provide<RaceHud, ScreenHud>();
  Provide<RaceFeedback, ScreenFeedback>();
  Provide<RaceMissions, BoardMissions>();
  Provide<ReviveView, ReviveBox>();
  Provide<GuidedRace, GuidedBoxes>();
}

}  // namespace Marbeck

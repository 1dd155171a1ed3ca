#include "race_ui/guided_race_boxes.h"

#include "race_ui/ending/game_ending_score_controllor.h"
#include "race_ui/hud/game_player_ui_controllor.h"
#include "race_ui/offers/game_reborn_controllor.h"
#include "ui/global_const.h"

namespace Marbeck::ScriptsUI {
namespace {

GamePlayerUIControllor* Hud() {
  return GamePlayerUIControllor::Instance();
}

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

}  // namespace

SceneObject* GuidedRaceBoxes::ButtonOf(UIGuideType step) {
  using enum UIGuideType;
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

void GuidedRaceBoxes::ShowControl(HudControl control) {
  ObjectOf(control)->SetActive(true);
}

void GuidedRaceBoxes::LeftDown() {
  Hud()->LeftDown();
}

void GuidedRaceBoxes::LeftUp() {
  Hud()->LeftUp();
}

void GuidedRaceBoxes::RightDown() {
  Hud()->RightDown();
}

void GuidedRaceBoxes::RightUp() {
  Hud()->RightUp();
}

void GuidedRaceBoxes::UsePropOnClick() {
  Hud()->UsePropOnClick();
}

void GuidedRaceBoxes::UseFlyBmobProp() {
  Hud()->UseFlyBmobProp();
}

void GuidedRaceBoxes::UseSpeedUpProp() {
  Hud()->UseSpeedUpProp();
}

void GuidedRaceBoxes::RebornBtnOnClick() {
  GameRebornControllor::Instance()->RebornBtnOnClick();
}

void GuidedRaceBoxes::NextLevelOnClick() {
  GameEndingScoreControllor::Instance()->NextLevelOnClick();
}

void GuidedRaceBoxes::CloseOnClick() {
  GameEndingScoreControllor::Instance()->CloseOnClick();
}

}  // namespace Marbeck::ScriptsUI

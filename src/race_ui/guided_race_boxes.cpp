/*
 * Lets the guide find and press buttons of the race's boxes without knowing those boxes. ButtonOf
 * maps a guide step to the real button, ShowControl reveals a HUD control, and the remaining
 * methods forward a press to the box's own handler. Each call looks the box up afresh and keeps no
 * pointer, so a box that is absent yields null or a logged warning.
 */
#include "race_ui/guided_race_boxes.h"

#include "platform/core/log.h"
#include "race_ui/ending/game_ending_score_controllor.h"
#include "race_ui/hud/game_player_ui_controllor.h"
#include "race_ui/offers/game_reborn_controllor.h"
#include "ui/global_const.h"

namespace Marbeck::ScriptsUI {
namespace {

/// A step may be up where its box is not, as in the lobby; its copy then presses nothing.
template <class Box, class Handler>
void Press(Handler Box::* handler, std::string_view name) {
  // The name serves the log alone; the handler decides what is called, so a renamed handler needs
  // its text changed by hand.
  if (Box* box = Box::Instance()) return (box->*handler)();
  Log::Warning("[UIGuide] Ignored {} because its box is not in this scene.", name);
}

template <class Box>
SceneObject* PartOf(std::string_view name) {
  const Box* box = Box::Instance();
  return box ? &box->Part(name) : nullptr;
}

SceneObject* ObjectOf(HudControl control) {
  const GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance();
  if (!hud) return nullptr;
  // There is no default, so a new HudControl needs a case of its own here; without one, control
  // would run off the end of a function that must return a pointer.
  switch (control) {
    case HudControl::Left:
      return hud->leftBtnGO;
    case HudControl::Right:
      return hud->rightBtnGO;
    case HudControl::Pause:
      return hud->pauseBtnGO;
    case HudControl::GiftBag:
      return hud->giftBagGO;
    case HudControl::PickProp:
      return hud->pickPropBtnGO;
    case HudControl::UseFlyBomb:
      return hud->useFlyBombBtnGO;
    case HudControl::UseSpeedup:
      return hud->useSpeedupBtnGO;
    case HudControl::UseShield:
      return hud->useShieldBtnGO;
  }
}

}  // namespace

SceneObject* GuidedRaceBoxes::ButtonOf(UIGuideType step) {
  using enum UIGuideType;
  // Outside a race no step has a button here, so the boxes aren't even looked up.
  if (!GlobalConst::InRace()) return nullptr;
  switch (step) {
    case GameRebornGuide:
      return PartOf<GameRebornControllor>("RebornButton");
    case GameEndingScoreNextGuide:
      return PartOf<GameEndingScoreControllor>("RightContent/NextButton");
    case GameEndingScoreCloseGuide:
      return PartOf<GameEndingScoreControllor>("RightContent/CloseButton");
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
    // Steps that point at no button of a race box end here, so callers have to accept null during
    // a race as well.
    default:
      return nullptr;
  }
}

// Reaches controls that no guide step maps to in ButtonOf: Pause, GiftBag and UseShield.
void GuidedRaceBoxes::ShowControl(HudControl control) {
  if (SceneObject* button = ObjectOf(control)) return button->SetActive(true);
  Log::Warning("[UIGuide] Ignored ShowControl because the HUD is not in this scene.");
}

// Down and up are forwarded separately and nothing here pairs them, so whoever sends LeftDown has
// to send LeftUp too. The same holds for the right side.
void GuidedRaceBoxes::LeftDown() {
  Press(&GamePlayerUIControllor::LeftDown, "LeftDown");
}

void GuidedRaceBoxes::LeftUp() {
  Press(&GamePlayerUIControllor::LeftUp, "LeftUp");
}

void GuidedRaceBoxes::RightDown() {
  Press(&GamePlayerUIControllor::RightDown, "RightDown");
}

void GuidedRaceBoxes::RightUp() {
  Press(&GamePlayerUIControllor::RightUp, "RightUp");
}

void GuidedRaceBoxes::UsePropOnClick() {
  Press(&GamePlayerUIControllor::UsePropOnClick, "UsePropOnClick");
}

void GuidedRaceBoxes::UseFlyBmobProp() {
  Press(&GamePlayerUIControllor::UseFlyBmobProp, "UseFlyBmobProp");
}

void GuidedRaceBoxes::UseSpeedUpProp() {
  Press(&GamePlayerUIControllor::UseSpeedUpProp, "UseSpeedUpProp");
}

void GuidedRaceBoxes::RebornBtnOnClick() {
  Press(&GameRebornControllor::RebornBtnOnClick, "RebornBtnOnClick");
}

// Runs the result box's own click handler, so a guided press takes the same path as a call to that
// handler from elsewhere.
void GuidedRaceBoxes::NextLevelOnClick() {
  Press(&GameEndingScoreControllor::NextLevelOnClick, "NextLevelOnClick");
}

void GuidedRaceBoxes::CloseOnClick() {
  Press(&GameEndingScoreControllor::CloseOnClick, "CloseOnClick");
}

}  // namespace Marbeck::ScriptsUI

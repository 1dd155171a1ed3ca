/*
 * Ties each step of the guide to the effect of its click and to the real button it stands for.
 * GuideStepRule::Of finds a step's row in kRules, which holds an optional direction and a click
 * handler. The handlers close their step, record it as done where that is due and, except for the
 * plain text step, pass the click on to the lobby box or the race. RealButton goes the other way
 * and looks up the button on the box or in the race.
 */
#include "lobby/guide/guide_steps.h"

#include <algorithm>

#include "data/profile/player_data.h"
#include "lobby/guide/guided_race.h"
#include "lobby/guide/lobby_lessons.h"
#include "lobby/guide/ui_guide_controllor.h"
#include "lobby/heroes/character_detail_controllor.h"
#include "lobby/home/main_interface_controllor.h"
#include "lobby/levels/level_info_controllor.h"
#include "shop/offers/pay_json_data.h"

namespace Marbeck::ScriptsUI {
namespace {

using enum UIGuideType;
using enum DirectionType;
using Guide = UIGuideControllor;

// How long a guided tap keeps the steering pressed.
constexpr float kSteerLeftSeconds = 0.5f;
constexpr float kSteerRightSeconds = 0.6f;

GuidedRace& Race() {
  return Service<GuidedRace>();
}

bool IsLastGuidedLevel() {
  return PlayerData::Instance().GetCurrentChallengeLevel() == LobbyLessons::kLentHeroLevel;
}

// The prop steps call Hide themselves instead and so play no click sound here.
void ClickAway(Guide& guide, UIGuideType step) {
  PlaySound(SoundName::ButtonClick);
  guide.Hide(step);
}

void MarkDone(UIGuideType step) {
  PlayerData::Instance().SetUIGuideToFalse(step);
}

void LevelInfoGuideBtnOnClick(Guide& guide) {
  ClickAway(guide, LevelInfoGuide);
  // On earlier levels the step stays unmarked. The last one also marks LeftRoleGuide and ends the
  // guide as a whole, before the click is passed on.
  if (IsLastGuidedLevel()) {
    MarkDone(LevelInfoGuide);
    MarkDone(LeftRoleGuide);
    PlayerData::Instance().SetIsUIGuideEndToTrue();
  }
  LevelInfoControllor::Instance()->StartOnClick();
}

// Unlike the character step, this one is not marked done by its click.
void MainInterfaceUpgradeGuideBtnOnClick(Guide& guide) {
  ClickAway(guide, MainInterfaceUpgradeGuide);
  MainInterfaceControllor::Instance()->ZaohuanOnClick();
}

void MainInterfaceStartGameGuideBtnOnClick(Guide& guide) {
  ClickAway(guide, MainInterfaceStartGameGuide);
  MainInterfaceControllor::Instance()->LevelGameOnClick();
}

void CharaterDetailGuideBtnOnClick(Guide& guide) {
  ClickAway(guide, CharaterDetailGuide);
  MarkDone(CharaterDetailGuide);
  CharacterDetailControllor::Instance()->ZaohuanOnClick();
}

void LeftRoleGuideBtnOnClick(Guide& guide) {
  ClickAway(guide, LeftRoleGuide);
  MainInterfaceControllor::Instance()->LeftOnClick();
  // Leads straight on to the start step, without waiting for another event.
  LobbyLessons::ShowWithBubble(MainInterfaceStartGameGuide);
  LobbyLessons::SpotlightHero();
}

void GameRebornGuideBtnOnClick(Guide& guide) {
  ClickAway(guide, GameRebornGuide);
  MarkDone(GameRebornGuide);
  Race().RebornBtnOnClick();
}

void GameEndingScoreNextGuideBtnOnClick(Guide& guide) {
  ClickAway(guide, GameEndingScoreNextGuide);
  MarkDone(GameEndingScoreNextGuide);
  Race().NextLevelOnClick();
}

void GameEndingScoreCloseGuideBtnOnClick(Guide& guide) {
  ClickAway(guide, GameEndingScoreCloseGuide);
  // Left unmarked on other guided levels, whereas the step for the next level is marked by its
  // first click.
  if (IsLastGuidedLevel()) MarkDone(GameEndingScoreCloseGuide);
  Race().CloseOnClick();
}

void GamePlayerUILeftGuideBtnOnClick(Guide& guide) {
  ClickAway(guide, GamePlayerUILeftGuide);
  Race().LeftDown();
  Race().ShowControl(HudControl::Left);
  // The guide gets a single click with no release, so the release is called half a second later;
  // without it the steering would stay pressed.
  guide.CallAfter(kSteerLeftSeconds, [] { Race().LeftUp(); }, "LeftRecov");
}

void GamePlayerUIRightGuideBtnOnClick(Guide& guide) {
  ClickAway(guide, GamePlayerUIRightGuide);
  Race().RightDown();
  Race().ShowControl(HudControl::Right);
  // Works like the left tap but holds for 0.6 seconds, under a call name of its own.
  guide.CallAfter(kSteerRightSeconds, [] { Race().RightUp(); }, "RightRecov");
}

void GamePlayerUIUseCurPropGuideBtnOnClick(Guide& guide) {
  // The prop is used before the step closes; the lobby steps close first and act afterwards.
  Race().UsePropOnClick();
  guide.Hide(GamePlayerUIUseCurPropGuide);
  Race().ShowControl(HudControl::Pause);
  // The gift bag is shown only while its offer is active; pause and prop picking are shown either
  // way.
  if (PayJsonData::Instance().GetIsActivedState(PayType::InnerGameGift)) Race().ShowControl(HudControl::GiftBag);
  Race().ShowControl(HudControl::PickProp);
}

void GamePlayerUIUseFlyBmobGuideBtnOnClick(Guide& guide) {
  Race().UseFlyBmobProp();
  guide.Hide(GamePlayerUIUseFlyBmobGuide);
}

void GamePlayerUIUseSpeedupGuideBtnOnClick(Guide& guide) {
  Race().UseSpeedUpProp();
  guide.Hide(GamePlayerUIUseSpeedupGuide);
}

void GamePlayerUIShowTextGuideBtnOnClick(Guide& guide) {
  ClickAway(guide, GamePlayerUIShowTextGuide);
}

// Rows are found by step, so their order is free. Of dereferences the search result without a
// check, which means that a step passed to it must have a row here. The middle value is nullopt
// for steps without a direction.
constexpr GuideStepRule kRules[] = {
    {LevelInfoGuide, std::nullopt, LevelInfoGuideBtnOnClick},
    {MainInterfaceUpgradeGuide, LeftUp, MainInterfaceUpgradeGuideBtnOnClick},
    {MainInterfaceStartGameGuide, std::nullopt, MainInterfaceStartGameGuideBtnOnClick},
    {CharaterDetailGuide, RightDown, CharaterDetailGuideBtnOnClick},
    {GameRebornGuide, RightDown, GameRebornGuideBtnOnClick},
    {GameEndingScoreNextGuide, RightUp, GameEndingScoreNextGuideBtnOnClick},
    {GameEndingScoreCloseGuide, LeftDown, GameEndingScoreCloseGuideBtnOnClick},
    {GamePlayerUILeftGuide, RightDown, GamePlayerUILeftGuideBtnOnClick},
    {GamePlayerUIRightGuide, LeftDown, GamePlayerUIRightGuideBtnOnClick},
    {GamePlayerUIUseCurPropGuide, LeftDown, GamePlayerUIUseCurPropGuideBtnOnClick},
    {GamePlayerUIUseFlyBmobGuide, RightUp, GamePlayerUIUseFlyBmobGuideBtnOnClick},
    {GamePlayerUIUseSpeedupGuide, RightUp, GamePlayerUIUseSpeedupGuideBtnOnClick},
    {GamePlayerUIShowTextGuide, std::nullopt, GamePlayerUIShowTextGuideBtnOnClick},
    {LeftRoleGuide, RightDown, LeftRoleGuideBtnOnClick},
};

// Turns a box that is not there into a null button, so callers of RealButton have to expect null.
SceneObject* PartOf(const UIView* box, std::string_view name) {
  return box ? &box->Part(name) : nullptr;
}

}  // namespace

const GuideStepRule& GuideStepRule::Of(UIGuideType step) {
  return *std::ranges::find(kRules, step, &GuideStepRule::step);
}

// The lobby steps are listed by name and depend on their box being there. The remaining steps are
// left to the race, and outside a race they have no button.
SceneObject* GuideStepRule::RealButton() const {
  switch (step) {
    case LevelInfoGuide:
      return PartOf(LevelInfoControllor::Instance(), "StartButton");
    case MainInterfaceUpgradeGuide:
      return PartOf(MainInterfaceControllor::Instance(), "ZaohuanButton");
    case MainInterfaceStartGameGuide:
      return PartOf(MainInterfaceControllor::Instance(), "LevelGameButton");
    case LeftRoleGuide:
      return PartOf(MainInterfaceControllor::Instance(), "LeftButton");
    case CharaterDetailGuide:
      return PartOf(CharacterDetailControllor::Instance(), "BuyButton");
    default:
      return GlobalConst::InRace() ? Race().ButtonOf(step) : nullptr;
  }
}

}  // namespace Marbeck::ScriptsUI

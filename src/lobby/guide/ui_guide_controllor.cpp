/*
 * Runs one tutorial step at a time as an overlay above another screen. Showing a step clears the
 * one before, reports the guide as the current module, records the step in `guideType` and
 * switches on its overlay and hand; a bubble can follow. From then on the late frame keeps the
 * copy over the real button and hides the steps while another module is current. A press on the
 * copy runs the step's rule, and `Hide(type)` takes the guide down, resumes a paused race and
 * reveals the controls just taught.
 */
#include "lobby/guide/ui_guide_controllor.h"

#include <fmt/format.h>

#include "data/profile/player_data.h"
#include "data/tables/guide_text_data.h"
#include "data/tables/model_data.h"
#include "lobby/guide/guided_race.h"
#include "lobby/guide/lobby_lessons.h"
#include "online/collect_info_event.h"
#include "platform/core/enum_names.h"
#include "platform/core/fields.h"
#include "platform/core/tween.h"
#include "platform/ui/canvas_space.h"
#include "race/flow/game_controller.h"
#include "shop/offers/pay_json_data.h"
#include "ui/global_const.h"
#include "ui/navigation/box_manager.h"
#include "ui/shell/public_scene_object.h"
#include "ui/tool_controller.h"

namespace Marbeck::ScriptsUI {
namespace {

using enum UIGuideType;
using enum DirectionType;
using LobbyLessons::kStarterHeroId;

constexpr const char* kHandTween = "HandQuence";
constexpr float kHandSeconds = 0.5f;
constexpr float kScreenMargin = 30;

// Relies on the order of the enum: a step counts as pausing the race when its value lies between
// these two, both included. A member inserted between them joins the range.
bool PausesRace(UIGuideType step) {
  return step >= GamePlayerUILeftGuide && step <= GamePlayerUIShowTextGuide;
}

// Builds the path of a part inside a step's button, such as "GameRebornGuide/GuideButton/Label".
std::string PathIn(UIGuideType step, std::string_view part) {
  return fmt::format("{}/GuideButton/{}", EnumName(step), part);
}

}  // namespace

void UIGuideControllor::ShowOnTrack(UIGuideType step, int bubbleId) {
  UIGuideControllor* guide = Instance();
  // `Hide(type)` is what normally resumes the race, and without a guide nobody would call it, so
  // the race is resumed here.
  if (!guide) return GameController::Instance()->ResumeGame();
  guide->Show(step);
  guide->ShowBubbleTipByID(bubbleId);
}

void UIGuideControllor::Describe(Fields& fields) {
  const auto describe = [&](DirectionType direction, const char* position, const char* rotation, const char* move) {
    // The value of the direction is the index, so `handPoses_` must keep the order of the enum.
    HandPose& pose = handPoses_[static_cast<int>(direction)];
    fields(position, pose.position);
    fields(rotation, pose.rotation);
    fields(move, pose.drawnBack);
  };
  describe(LeftUp, "LeftUpHandPos", "LeftUpHandRotation", "LeftUpMovePos");
  describe(RightUp, "RightUpHandPos", "RightUpHandRotation", "RightUpMovePos");
  describe(LeftDown, "LeftDownHandPos", "LeftDownHandRotation", "LeftDownMovePos");
  describe(RightDown, "RightDownHandPos", "RightDownHandRotation", "RightDownMovePos");
}

void UIGuideControllor::Init() {
  RegisterInstance();
  UIBoxBase::Init();
  // Each member of the enum needs a child of its name with a "GuideButton" in it, since the result
  // of `Find` is dereferenced unchecked. A new step therefore needs its overlay as well. The rule
  // is looked up at the press, not here.
  for (const auto& member : EnumMembers<UIGuideType>()) {
    const UIGuideType step = member.value;
    OnClick(
        *OverlayOf(step).Find("GuideButton"), [this, step] { GuideStepRule::Of(step).onClick(*this); },
        SoundName::Null);
  }
  ShowUpgradePrice(MainInterfaceUpgradeGuide);
  ShowUpgradePrice(CharaterDetailGuide);
  SetText(PathIn(GameRebornGuide, "Label"), PayJsonData::Instance().GetButtonText(PayType::FreeReborn));
}

SceneObject& UIGuideControllor::OverlayOf(UIGuideType step) const {
  return Part(EnumName(step));
}

// Takes the price from the id after the starter hero's, 102 for 101. It is filled in once, from
// `Init`, while the badge count is refreshed each time the step is shown.
void UIGuideControllor::ShowUpgradePrice(UIGuideType step) const {
  const ModelData& heroes = ModelData::Instance();
  const bool costsCoins = heroes.GetUpgradeCostType(kStarterHeroId + 1) == "Coin";
  SetShown(PathIn(step, "CoinType"), costsCoins);
  SetShown(PathIn(step, "JewelType"), !costsCoins);
  const std::string group = PathIn(step, costsCoins ? "CoinType" : "JewelType");
  SetText(group + "/CostCount", heroes.GetUpgradeCost(kStarterHeroId + 1));
  SetText(group + "/BtnText", "refit");
}

void UIGuideControllor::Show() {
  Object().SetActive(true);
  GiveWay(false);
}

void UIGuideControllor::Show(UIGuideType type) {
  // Shown over itself, the guide would have only itself to return to.
  if (CurrentModule() == UISceneModuleType::UIGuide) Hide();
  // This needs the old `guideType` to find the overlay to switch off, so it must come before the
  // new step is recorded.
  ClearStep();
  ShowModule(UISceneModuleType::UIGuide);
  const int level = PlayerData::Instance().GetCurrentChallengeLevel();
  CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Guide,
                              {"UIGuide", fmt::format("{} Max_level{}", EnumName(type), level)});
  guideType = type;
  FillOverlay(type);
  OverlayOf(type).SetActive(true);
  if (const auto direction = GuideStepRule::Of(type).hand) ShowHandAnim(*direction);
  // Places the copy at once, without waiting for the next late frame.
  FollowRealButton();
}

void UIGuideControllor::FillOverlay(UIGuideType step) const {
  // A bubble switches the caption off, so it is switched on again for a step that is shown without
  // one.
  if (SceneObject* caption = OverlayOf(step).Find("Caption")) caption->SetActive(true);
  if (step == MainInterfaceUpgradeGuide || step == CharaterDetailGuide) SetUpgradeCount(step);
  if (step == GamePlayerUIUseFlyBmobGuide || step == GamePlayerUIUseSpeedupGuide) {
    const ItemType item = step == GamePlayerUIUseFlyBmobGuide ? ItemType::FlyBomb : ItemType::SpeedUp;
    SetText(PathIn(step, "Count"), fmt::format("X{}", PlayerData::Instance().GetItemNum(item)));
  }
}

void UIGuideControllor::SetUpgradeCount(UIGuideType step) const {
  const int payable = ToolController::GetTipCounnt(kStarterHeroId);
  // At 0 the badge is hidden, though its text is still set.
  SetShown(PathIn(step, "Badge"), payable >= 1);
  SetText(PathIn(step, "Badge/CountText"), payable);
}

void UIGuideControllor::ShowBubbleTipByID(int id) const {
  const GuideTextData& texts = GuideTextData::Instance();
  ShowBubbleTip(texts.GetText(id), texts.GetPosition(id), texts.GetXScale(id));
}

// The bubble replaces the caption of the step that is up, so call this after `Show(type)`. With no
// step up there is no caption to hide.
void UIGuideControllor::ShowBubbleTip(std::string tipStr, Vec3 showPos, float XScale) const {
  if (SceneObject* caption = guideType ? OverlayOf(*guideType).Find("Caption") : nullptr) caption->SetActive(false);
  SceneObject& bubble = Part("BubbleTran");
  bubble.SetActive(true);
  bubble.SetLocalPosition(showPos);
  bubble.SetLocalScale({XScale, 1, 1});
  SetText("TipText", std::move(tipStr));
  // The text gets the same scale as the bubble around it, so that the two mirrorings cancel out:
  // -1 times -1 is 1.
  Part("TipText").SetLocalScale({XScale, 1, 1});
}

void UIGuideControllor::ShowHandAnim(DirectionType direction) const {
  const HandPose& pose = handPoses_[static_cast<int>(direction)];
  const bool isLeft = direction == LeftUp || direction == LeftDown;
  SceneObject& hand = Part("HandGO");
  hand.SetActive(true);
  hand.SetLocalPosition(pose.position);
  hand.SetLocalEuler(pose.rotation);
  hand.SetLocalScale({isLeft ? -1 : 1, 1, 1});
  // The hand swings between its two positions for as long as the step is up, half a second each
  // way; for LeftUp that is from (-40, 35) to (-60, 55) and back. The tween has no end of its own,
  // so it carries an id by which `ClearStep` can kill it.
  Tweens::LocalMove(hand, pose.drawnBack, kHandSeconds).SetLoops(Tween::kEndless, LoopType::Yoyo).SetId(kHandTween);
}

void UIGuideControllor::OnLateFrame() {
  const bool isCovered = CurrentModule() != UISceneModuleType::UIGuide;
  // The two are equal only when the display is out of date: covered with the steps still active,
  // or uncovered with them hidden. So `GiveWay` runs on a change and not on every frame.
  if (isCovered == Part("Steps").ActiveSelf()) GiveWay(isCovered);
  FollowRealButton();
}

/// The real button may still be sliding in, or follow the window's edge. The copy stays in reach whatever it does.
void UIGuideControllor::FollowRealButton() const {
  if (!guideType) return;
  SceneObject& overlay = OverlayOf(*guideType);
  if (const SceneObject* button = GuideStepRule::Of(*guideType).RealButton()) {
    // Keeps the centre of the copy 30 units inside each edge. On a canvas 800 units wide, x stays
    // between -370 and 370, even when the real button is further out.
    const Vec2 reach = CanvasSize() / 2.0f - kScreenMargin;
    overlay.SetPosition({glm::clamp(Vec2(button->Position()), -reach, reach), 0});
  }
  // Runs even when there is no real button, so that the hand's target matches the overlay wherever
  // it stands.
  Part("HandTarget").SetLocalPosition(overlay.LocalPosition());
}

/// A box that opens over a step takes the touches, so the step, which is drawn above all, must get out of sight.
void UIGuideControllor::GiveWay(bool isCovered) const {
  SetShown("Steps", !isCovered);
  // While a step is in sight the back key is ignored; once another box covers it, the key works
  // again for that box.
  PublicSceneObject::Instance().IsReceiveAndroidBackKeyEvent = isCovered;
}

// Ends a step. What follows depends on `type`, not on `guideType`, which `ClearStep` has emptied
// by then; the argument is a copy, so a caller may pass the value of `guideType` itself.
void UIGuideControllor::Hide(UIGuideType type) {
  Hide();
  PublicSceneObject::Instance().IsReceiveAndroidBackKeyEvent = true;
  Object().SetActive(false);
  ClearStep();

  if (GameController* race = GameController::Instance(); race && PausesRace(type)) race->ResumeGame();
  GuidedRace& hud = Service<GuidedRace>();
  if (type == GamePlayerUIUseFlyBmobGuide) hud.ShowControl(HudControl::UseFlyBomb);
  // The step for the speed-up also reveals the shield, which has no branch of its own here.
  if (type == GamePlayerUIUseSpeedupGuide) {
    hud.ShowControl(HudControl::UseSpeedup);
    hud.ShowControl(HudControl::UseShield);
  }
}

void UIGuideControllor::ClearStep() {
  Tweens::Kill(kHandTween);
  SetShown("HandGO", false);
  SetShown("BubbleTran", false);
  // The overlay must be switched off before the reset, which forgets which one it was. With no
  // step up, this part is skipped.
  if (guideType) OverlayOf(*guideType).SetActive(false);
  guideType.reset();
}

}  // namespace Marbeck::ScriptsUI

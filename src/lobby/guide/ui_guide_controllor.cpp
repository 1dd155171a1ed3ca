#include "lobby/guide/ui_guide_controllor.h"

#include <fmt/format.h>

#include "data/profile/player_data.h"
#include "data/tables/guide_text_data.h"
#include "data/tables/model_data.h"
#include "lobby/guide/guided_race.h"
#include "lobby/heroes/character_detail_controllor.h"
#include "lobby/home/main_interface_controllor.h"
#include "lobby/levels/level_info_controllor.h"
#include "online/collect_info_event.h"
#include "platform/core/enum_names.h"
#include "platform/core/layers.h"
#include "platform/core/tween.h"
#include "platform/ui/canvas_space.h"
#include "race/flow/game_controller.h"
#include "shop/offers/pay_json_data.h"
#include "ui/audio/audio_manger.h"
#include "ui/global_const.h"
#include "ui/navigation/actor_camera_controller.h"
#include "ui/navigation/box_manager.h"
#include "ui/navigation/translucent_ui_mask_manager.h"
#include "ui/shell/platform_setting.h"
#include "ui/shell/public_scene_object.h"
#include "ui/tool_controller.h"

namespace Marbeck::ScriptsUI {
namespace {

using enum UIGuideType;
using enum DirectionType;

constexpr int kFirstHeroId = 101;
constexpr int kLastGuidedLevel = 4;
constexpr int kRaisedHeroDepth = 4;
constexpr float kSteerLeftSeconds = 0.5f;
constexpr float kSteerRightSeconds = 0.6f;
constexpr const char* kHandTween = "HandQuence";
constexpr float kHandSeconds = 0.5f;
constexpr float kScreenMargin = 30;

/// How the hand stands to its button, and how far back it draws.
struct HandPose {
  Vec3 position;
  float degrees;
  Vec3 drawnBack;
};

constexpr HandPose kPoseByDirection[] = {
    {{-40, 35, 0}, 270, {-60, 55, 0}},
    {{40, 35, 0}, 90, {60, 55, 0}},
    {{-50, -10, 0}, 330, {-70, -30, 0}},
    {{50, -10, 0}, 30, {70, -30, 0}},
};

std::optional<DirectionType> HandDirectionOf(UIGuideType step) {
  switch (step) {
    case MainInterfaceUpgradeGuide:
      return LeftUp;
    case GameEndingScoreNextGuide:
    case GamePlayerUIUseFlyBmobGuide:
    case GamePlayerUIUseSpeedupGuide:
      return RightUp;
    case GameEndingScoreCloseGuide:
    case GamePlayerUIRightGuide:
    case GamePlayerUIUseCurPropGuide:
      return LeftDown;
    case CharaterDetailGuide:
    case GameRebornGuide:
    case GamePlayerUILeftGuide:
    case LeftRoleGuide:
      return RightDown;
    default:
      return std::nullopt;
  }
}

SceneObject* PartOf(const UIView* box, std::string_view name) {
  return box ? &box->Part(name) : nullptr;
}

SceneObject* RealButtonOf(UIGuideType step) {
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
      return GlobalConst::InRace() ? Service<GuidedRace>().ButtonOf(step) : nullptr;
  }
}

bool PausesRace(UIGuideType step) {
  return step >= GamePlayerUILeftGuide && step <= GamePlayerUIShowTextGuide;
}

bool IsLastGuidedLevel() {
  return PlayerData::Instance().GetCurrentChallengeLevel() == kLastGuidedLevel;
}

std::string PathIn(UIGuideType step, std::string_view part) {
  return fmt::format("{}/GuideButton/{}", EnumName(step), part);
}

}  // namespace

void UIGuideControllor::ShowOnTrack(UIGuideType step, int bubbleId) {
  UIGuideControllor* guide = Instance();
  if (!guide) return GameController::Instance()->ResumeGame();
  guide->Show(step);
  guide->ShowBubbleTipByID(bubbleId);
}

void UIGuideControllor::Init() {
  RegisterInstance();
  for (const auto& member : EnumMembers<UIGuideType>()) {
    const UIGuideType step = member.value;
    OnClick(*OverlayOf(step).Find("GuideButton"), [this, step] { StepOnClick(step); }, SoundName::Null);
  }
  ShowUpgradePrice(MainInterfaceUpgradeGuide);
  ShowUpgradePrice(CharaterDetailGuide);
  SetText(PathIn(GameRebornGuide, "Label"), PayJsonData::Instance().GetButtonText(PayType::FreeReborn));
}

SceneObject& UIGuideControllor::OverlayOf(UIGuideType step) const {
  return Part(EnumName(step));
}

void UIGuideControllor::ShowUpgradePrice(UIGuideType step) const {
  const ModelData& heroes = ModelData::Instance();
  const bool costsCoins = heroes.GetUpgradeCostType(kFirstHeroId + 1) == "Coin";
  SetShown(PathIn(step, "CoinType"), costsCoins);
  SetShown(PathIn(step, "JewelType"), !costsCoins);
  const std::string group = PathIn(step, costsCoins ? "CoinType" : "JewelType");
  SetText(group + "/CostCount", heroes.GetUpgradeCost(kFirstHeroId + 1));
  SetText(group + "/BtnText", "refit");
}

void UIGuideControllor::Show() {
  Object().SetActive(true);
  GiveWay(false);
}

void UIGuideControllor::Show(UIGuideType type) {
  // Shown over itself, the guide would have only itself to return to.
  if (CurrentModule() == UISceneModuleType::UIGuide) Hide();
  ClearStep();
  ShowModule(UISceneModuleType::UIGuide);
  const int level = PlayerData::Instance().GetCurrentChallengeLevel();
  CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Guide,
                              {"UIGuide", fmt::format("{} Max_level{}", EnumName(type), level)});
  guideType = type;
  FillOverlay(type);
  OverlayOf(type).SetActive(true);
  if (const auto direction = HandDirectionOf(type)) ShowHandAnim(*direction);
  FollowRealButton();
}

void UIGuideControllor::FillOverlay(UIGuideType step) const {
  if (SceneObject* caption = OverlayOf(step).Find("Caption")) caption->SetActive(true);
  if (step == MainInterfaceUpgradeGuide || step == CharaterDetailGuide) SetUpgradeCount(step);
  if (step == GamePlayerUIUseFlyBmobGuide || step == GamePlayerUIUseSpeedupGuide) {
    const ItemType item = step == GamePlayerUIUseFlyBmobGuide ? ItemType::FlyBomb : ItemType::SpeedUp;
    SetText(PathIn(step, "Count"), fmt::format("X{}", PlayerData::Instance().GetItemNum(item)));
  }
}

void UIGuideControllor::SetUpgradeCount(UIGuideType step) const {
  const int payable = ToolController::GetTipCounnt(kFirstHeroId);
  SetShown(PathIn(step, "Badge"), payable >= 1);
  SetText(PathIn(step, "Badge/CountText"), payable);
}

void UIGuideControllor::ShowBubbleTipByID(int id) const {
  const GuideTextData& texts = GuideTextData::Instance();
  ShowBubbleTip(texts.GetText(id), texts.GetPosition(id), texts.GetXScale(id));
}

void UIGuideControllor::ShowBubbleTip(std::string tipStr, Vec3 showPos, float XScale) const {
  if (SceneObject* caption = guideType ? OverlayOf(*guideType).Find("Caption") : nullptr) caption->SetActive(false);
  SceneObject& bubble = Part("BubbleTran");
  bubble.SetActive(true);
  bubble.SetLocalPosition(showPos);
  bubble.SetLocalScale({XScale, 1, 1});
  SetText("TipText", std::move(tipStr));
  Part("TipText").SetLocalScale({XScale, 1, 1});
}

void UIGuideControllor::ShowHandAnim(DirectionType direction) const {
  const HandPose& pose = kPoseByDirection[static_cast<int>(direction)];
  const bool isLeft = direction == LeftUp || direction == LeftDown;
  SceneObject& hand = Part("HandGO");
  hand.SetActive(true);
  hand.SetLocalPosition(pose.position);
  hand.SetLocalEuler({0, 0, pose.degrees});
  hand.SetLocalScale({isLeft ? -1 : 1, 1, 1});
  Tweens::LocalMove(hand, pose.drawnBack, kHandSeconds).SetLoops(Tween::kEndless, LoopType::Yoyo).SetId(kHandTween);
}

void UIGuideControllor::OnLateFrame() {
  const bool isCovered = CurrentModule() != UISceneModuleType::UIGuide;
  if (isCovered == Part("Steps").ActiveSelf()) GiveWay(isCovered);
  FollowRealButton();
}

/// The real button may still be sliding in, or follow the window's edge. The copy stays in reach whatever it does.
void UIGuideControllor::FollowRealButton() const {
  if (!guideType) return;
  SceneObject& overlay = OverlayOf(*guideType);
  if (const SceneObject* button = RealButtonOf(*guideType)) {
    const Vec2 reach = CanvasSize() / 2.0f - kScreenMargin;
    overlay.SetPosition({glm::clamp(Vec2(button->Position()), -reach, reach), 0});
  }
  Part("HandTarget").SetLocalPosition(overlay.LocalPosition());
}

/// A box that opens over a step takes the touches, so the step, which is drawn above all, must get out of sight.
void UIGuideControllor::GiveWay(bool isCovered) const {
  SetShown("Steps", !isCovered);
  PublicSceneObject::Instance().IsReceiveAndroidBackKeyEvent = isCovered;
}

void UIGuideControllor::Hide(UIGuideType type) {
  Hide();
  PublicSceneObject::Instance().IsReceiveAndroidBackKeyEvent = true;
  Object().SetActive(false);
  ClearStep();

  if (GameController* race = GameController::Instance(); race && PausesRace(type)) race->ResumeGame();
  GuidedRace& hud = Service<GuidedRace>();
  if (type == GamePlayerUIUseFlyBmobGuide) hud.ShowControl(HudControl::UseFlyBomb);
  if (type == GamePlayerUIUseSpeedupGuide) {
    hud.ShowControl(HudControl::UseSpeedup);
    hud.ShowControl(HudControl::UseShield);
  }
}

void UIGuideControllor::ClearStep() {
  Tweens::Kill(kHandTween);
  SetShown("HandGO", false);
  SetShown("BubbleTran", false);
  if (guideType) OverlayOf(*guideType).SetActive(false);
  guideType.reset();
}

void UIGuideControllor::StepOnClick(UIGuideType step) {
  if (step >= GamePlayerUIUseCurPropGuide && step <= GamePlayerUIUseSpeedupGuide) return UseProp(step);
  PlaySound(SoundName::ButtonClick);
  Hide(step);
  if (step == GamePlayerUILeftGuide || step == GamePlayerUIRightGuide) {
    Steer(step);
  } else if (step >= GameRebornGuide && step <= GameEndingScoreCloseGuide) {
    PressInRaceBox(step);
  } else {
    PressInLobby(step);
  }
}

void UIGuideControllor::PressInLobby(UIGuideType step) {
  PlayerData& profile = PlayerData::Instance();
  switch (step) {
    case LevelInfoGuide:
      if (IsLastGuidedLevel()) {
        profile.SetUIGuideToFalse(LevelInfoGuide);
        profile.SetUIGuideToFalse(LeftRoleGuide);
        profile.SetIsUIGuideEndToTrue();
      }
      return LevelInfoControllor::Instance()->StartOnClick();
    case MainInterfaceUpgradeGuide:
      return MainInterfaceControllor::Instance()->ZaohuanOnClick();
    case MainInterfaceStartGameGuide:
      return MainInterfaceControllor::Instance()->LevelGameOnClick();
    case CharaterDetailGuide:
      profile.SetUIGuideToFalse(step);
      return CharacterDetailControllor::Instance()->ZaohuanOnClick();
    case LeftRoleGuide:
      MainInterfaceControllor::Instance()->LeftOnClick();
      Show(MainInterfaceStartGameGuide);
      ShowBubbleTipByID(static_cast<int>(MainInterfaceStartGameGuide));
      TranslucentUIMaskManager::Instance()->SetLayer(LayerIndex(NamedLayer::FirstDialog));
      return ActorCameraController1::Instance()->SetCameraDepth(kRaisedHeroDepth);
    default:
      return;
  }
}

void UIGuideControllor::PressInRaceBox(UIGuideType step) {
  if (step != GameEndingScoreCloseGuide || IsLastGuidedLevel()) PlayerData::Instance().SetUIGuideToFalse(step);
  GuidedRace& boxes = Service<GuidedRace>();
  if (step == GameRebornGuide) return boxes.RebornBtnOnClick();
  if (step == GameEndingScoreNextGuide) return boxes.NextLevelOnClick();
  boxes.CloseOnClick();
}

void UIGuideControllor::Steer(UIGuideType step) {
  GuidedRace& hud = Service<GuidedRace>();
  if (step == GamePlayerUILeftGuide) {
    hud.LeftDown();
    hud.ShowControl(HudControl::Left);
    CallAfter(kSteerLeftSeconds, [&hud] { hud.LeftUp(); }, "LeftRecov");
  } else {
    hud.RightDown();
    hud.ShowControl(HudControl::Right);
    CallAfter(kSteerRightSeconds, [&hud] { hud.RightUp(); }, "RightRecov");
  }
}

void UIGuideControllor::UseProp(UIGuideType step) {
  GuidedRace& hud = Service<GuidedRace>();
  if (step == GamePlayerUIUseFlyBmobGuide) hud.UseFlyBmobProp();
  if (step == GamePlayerUIUseSpeedupGuide) hud.UseSpeedUpProp();
  if (step == GamePlayerUIUseCurPropGuide) hud.UsePropOnClick();
  Hide(step);
  if (step != GamePlayerUIUseCurPropGuide) return;

  hud.ShowControl(HudControl::Pause);
  hud.ShowControl(HudControl::PickProp);
  if (PlatformSetting::GetOrCreate().payVersionType != PayVersionItemType::Telvoss)
    hud.ShowControl(HudControl::GiftBag);
}

}  // namespace Marbeck::ScriptsUI

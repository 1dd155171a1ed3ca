/*
 * Keeps the list of hero ids and the index of the one on show, and moves the stage, page dots,
 * voice and pose along with them. `Init` must run first, since it finds the container and fills
 * the list on which the stage and dots are built. Arrows and swipes both end in `Turn`, while
 * changes in the profile rewrite the list and redraw in place. Each of these paths finishes by
 * calling `SetButtonData`, where the derived box fills in its own parts.
 */
#include "lobby/heroes/hero_carousel_box.h"

#include "data/profile/owned_heroes.h"
#include "data/profile/player_data.h"
#include "data/tables/model_data.h"
#include "data/tools/id_tool.h"
#include "lobby/heroes/hero_purchase.h"
#include "lobby/heroes/hero_stage.h"
#include "lobby/heroes/page_point.h"
#include "platform/core/random.h"
#include "platform/text/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_space.h"
#include "ui/tool_controller.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr float kSwipePixels = 30;
constexpr float kSoonestPoseSeconds = 4;
constexpr float kLatestPoseSeconds = 7;
constexpr const char* kPoseCall = "PlayModelAnim";

// Converts to window pixels, so that a swipe is measured on the window and not in canvas units.
Vec2 PixelOf(const PointerEvent& event) {
  return glm::round(CanvasToWindow(event.position));
}

std::string FormatModelLevelText(int level) {
  return "Lv." + std::to_string(level);
}

}  // namespace

void HeroCarouselBox::Init() {
  modelListContainer = Part("ModelListContainer");
  // `modelCount` is the size of this list, so it must be filled before the stage and the dots are
  // built.
  RefreshModelStateDataFromPlayerData();
  Stage().Build(modelCount());
  Part<PagePoint>("PagePoint").Init(modelCount(), modelIndex, /*firstInit=*/true);
  BindControls();
  PlayerData::Instance().UpdateModelChangeEvent.Connect(this, [this](int modelId) { UpgradeModel(modelId); });
  OnProfileReplaced([this] {
    // The ids come first, because the redraw reads the shown hero from them.
    RefreshModelStateDataFromPlayerData();
    RefreshCurrentHero();
  });
}

void HeroCarouselBox::BindControls() {
  OnSilentClick("LeftButton", [this] { LeftOnClick(); });
  OnSilentClick("RightButton", [this] { RightOnClick(); });
  Button& slideArea = Part<Button>("SlideArea");
  slideArea.onDown.Connect(this, &HeroCarouselBox::SlideOnDown);
  slideArea.onUp.Connect(this, &HeroCarouselBox::SlideOnUp);
}

void HeroCarouselBox::RefreshModelStateDataFromPlayerData() {
  modelAllStateIds.resize(ModelData::Instance().GetUseModelDataCount());
  // Hero types count from 1 and the list from 0, so the hero at index 0 is of type 1.
  for (int index = 0; index < modelCount(); ++index) modelAllStateIds[index] = OwnedModelId(index + 1);
}

void HeroCarouselBox::SetModelIndex(int index) {
  RefreshModelStateDataFromPlayerData();
  // Holds the index inside the list: with 5 heroes, 7 becomes 4 and -1 becomes 0. Nothing is
  // redrawn until the box shows its hero.
  modelIndex = std::clamp(index, 0, modelCount() - 1);
}

// Finds the entry by hero type, as the id itself changes with the level. A type that isn't in the
// list changes nothing, but the box is filled again either way.
void HeroCarouselBox::UpgradeModel(int modelId) {
  const auto entry = std::ranges::find(modelAllStateIds, IDTool::GetModelType(modelId), IDTool::GetModelType);
  if (entry != modelAllStateIds.end()) *entry = modelId;
  SetButtonData();
}

bool HeroCarouselBox::IsShownOwned() const {
  // Level 0 marks a hero who is not owned.
  return IDTool::GetModelLevel(ShownId()) > 0;
}

bool HeroCarouselBox::IsShownAtMaxLevel() const {
  return IsShownOwned() && IDTool::GetModelLevel(ShownId()) >= ModelData::Instance().GetMaxLevel(ShownId());
}

std::string HeroCarouselBox::ShownTitle() const {
  const std::string name = ModelData::Instance().GetName(ShownId());
  return IsShownOwned() ? name + ' ' + FormatModelLevelText(IDTool::GetModelLevel(ShownId())) : name;
}

void HeroCarouselBox::SlideOnDown(const PointerEvent& event) {
  downPos = PixelOf(event);
}

void HeroCarouselBox::SlideOnUp(const PointerEvent& event) {
  const float pixels = PixelOf(event).x - downPos.x;
  // A swipe to the right brings the previous hero, one to the left the next. A move of exactly 30
  // pixels or less does nothing.
  if (pixels > kSwipePixels) TurnToLeft();
  if (pixels < -kSwipePixels) TurnToRight();
}

void HeroCarouselBox::TurnToLeft() {
  // `Turn` doesn't touch the page dots, so they are moved here by the same single step.
  Part<PagePoint>("PagePoint").PrePage();
  Turn(-1);
}

void HeroCarouselBox::TurnToRight() {
  Part<PagePoint>("PagePoint").NextPage();
  Turn(1);
}

void HeroCarouselBox::Turn(int step) {
  PlaySound(SoundName::ButtonClick);
  // Wraps round at both ends. The count is added first because the remainder of a negative number
  // would be negative: with 5 heroes, 0 - 1 + 5 gives 4, and 4 + 1 + 5 gives 0.
  modelIndex = (modelIndex + step + modelCount()) % modelCount();
  Stage().ShowOnly(modelIndex);
  Stage().DropIn();
  PlayVoice();
  ShowModelAnim();
  SetButtonData();
}

void HeroCarouselBox::ShowCurrentHero() {
  RefreshCurrentHero();
  PlayVoice();
  ShowModelAnim();
}

void HeroCarouselBox::RefreshCurrentHero() {
  Stage().ShowOnly(modelIndex);
  Part<PagePoint>("PagePoint").Init(modelCount(), modelIndex, /*firstInit=*/false);
  SetButtonData();
}

void HeroCarouselBox::ShowModelAnim() {
  PlayModelAnim();
  // Drops the pose still waiting from the hero before; otherwise quick turns would pile up poses
  // for whoever is on stage. The new one follows 4 to 7 seconds later.
  CancelCalls(kPoseCall);
  const float seconds = Random::Cosmetic().Range(kSoonestPoseSeconds, kLatestPoseSeconds);
  CallAfter(seconds, [this] { PlayModelAnim(); }, kPoseCall);
}

void HeroCarouselBox::PlayModelAnim() const {
  Stage().PlayShow2();
}

// Silences the other heroes before the shown one speaks, so that voices don't overlap when the
// player turns quickly.
void HeroCarouselBox::PlayVoice() const {
  const ModelData& heroes = ModelData::Instance();
  for (const int id : modelAllStateIds) {
    if (id != ShownId()) AudioManger::Instance().StopSoundByName(heroes.GetZerandorSound(id));
  }
  AudioManger::Instance().PlaySoundByName(heroes.GetZerandorSound(ShownId()));
}

void HeroCarouselBox::StopVoice() const {
  AudioManger::Instance().StopSoundByName(ModelData::Instance().GetZerandorSound(ShownId()));
}

void HeroCarouselBox::SetUpgradeCount() {
  SetBadge("UpgradeCountText", ToolController::GetTipCounnt(ShownId()));
}

void HeroCarouselBox::SetBadge(std::string_view label, int count) const {
  // Switches the label's parent, so that parent must hold nothing but the badge.
  Part(label).Parent()->SetActive(count > 0);
  SetText(label, count);
}

// Any type other than "Coin" goes to the jewel group. The icon's name is the type in lower case,
// so "Coin" gives "coin_icon". An empty `action` hides the button's text.
void HeroCarouselBox::ShowPrice(const HeroPrice& price, std::string_view action) const {
  const bool isCoin = price.upgradeType == "Coin";
  SetShown("CoinType", isCoin);
  SetShown("JewelType", !isCoin);
  const std::string group = isCoin ? "CoinType/" : "JewelType/";
  SetIcon(group + "CostTypeImage", ToLower(price.upgradeType) + "_icon");
  SetText(group + "CostCount", price.upgradeCount);
  SetText(group + "BtnText", std::string(action));
  SetShown(group + "BtnText", !action.empty());
}

HeroStage& HeroCarouselBox::Stage() const {
  // Works only after `Init` has set the container.
  return *modelListContainer->Get<HeroStage>();
}

}  // namespace Marbeck::ScriptsUI

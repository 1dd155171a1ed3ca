/*
 * Shows the profile's stamina, coins and jewels as three pills and keeps them in step with it.
 * Init sets up the HUD, then the recovery component, then takes in the profile, because each step
 * uses handles set by the one before. While the box is enabled, the profile's change events drive
 * the pills: stamina is written at once and may start the recovery timer, coins and jewels count
 * towards the new amount. In the lobby the HUD hangs on the shared canvas and not under this box,
 * so its layer, visibility and layout have to be kept up separately.
 */
#include "lobby/currency/property_display_controllor.h"

#include <fmt/format.h>

#include "data/profile/player_data.h"
#include "lobby/currency/strength_recovery.h"
#include "lobby/heroes/character_detail_controllor.h"
#include "lobby/home/main_interface_controllor.h"
#include "lobby/levels/level_info_controllor.h"
#include "lobby/lobby_links.h"
#include "platform/core/layers.h"
#include "platform/core/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_space.h"
#include "shop/gifts/gift_package_controllor.h"
#include "ui/global_const.h"
#include "ui/navigation/box_manager.h"
#include "ui/shell/platform_setting.h"

namespace Marbeck::ScriptsUI {
namespace {

using Module = UISceneModuleType;

constexpr float kCountUpSeconds = 1;
// Spacing between pills and their distance below the canvas top, both before ApplyLayout scales
// them.
constexpr float kPillSpacing = 164;
constexpr float kPillDepth = 48;
constexpr int kLobbyOrder = 10;
constexpr int kGuideOrder = 100;

NamedLayer LayerFor(Module module) {
  switch (module) {
    case Module::Activity:
    case Module::LevelInfo:
      return NamedLayer::FirstDialog;
    case Module::CharacterDetail:
      return NamedLayer::SecondDialog;
    case Module::Shop:
      return NamedLayer::ThirdDialog;
    default:
      return NamedLayer::UI;
  }
}

// While the guide is current, the box it was opened from decides: a guide over the main interface
// counts as the lobby screen, one over the level box does not.
bool IsLobbyScreenInView() {
  if (CurrentModule() != Module::UIGuide) return CurrentModule() == Module::MainInterface;
  const UIBoxBase* guide = BoxManager::Current()->BoxOf(Module::UIGuide);
  return guide && guide->preBoxType == Module::MainInterface;
}

/// The shop and the stamina box share a layer, so one makes way for the other.
void OpenInsteadOf(Module module, Module other) {
  // A second click while the box is already current changes nothing.
  if (CurrentModule() == module) return;
  if (CurrentModule() == other) BoxManager::Current()->BoxOf(other)->Hide();
  ShowModule(module);
}

void AddStrengthOnClick() {
  OpenInsteadOf(Module::Strength, Module::Shop);
}

void AddCoinOnClick() {
  if (auto* gifts = GiftPackageControllor::Instance()) gifts->Show(PayType::CoinGift);
}

void AddJewelOnClick() {
  OpenInsteadOf(Module::Shop, Module::Strength);
}

// The three boxes may each be absent and are checked one by one; the wheel is a service without
// such a check, so it is touched in the lobby only.
void RefreshBadges() {
  if (auto* lobby = MainInterfaceControllor::Instance()) lobby->SetUpgradeCount();
  if (auto* detail = CharacterDetailControllor::Instance()) detail->SetUpgradeCount();
  if (auto* levelBox = LevelInfoControllor::Instance()) levelBox->SetUpgradeCount();
  if (GlobalConst::InLobby()) Service<PrizeWheelView>().SetTurnTimes();
}

// Lifts low balances in one edition and leaves the rest alone: 9,999 coins become 9,999,999, but
// 10,000 stay 10,000. It runs when a profile is adopted, not after each purchase.
void TopUpForTelvoss() {
  struct TopUp {
    ItemType item;
    int atOrBelow;
    int to;
  };
  constexpr TopUp kTopUps[] = {
      {ItemType::Coin, 9999, 9'999'999}, {ItemType::Jewel, 9999, 9'999'999}, {ItemType::Strength, 10, 99}};

  if (!IsEdition(PayVersionItemType::Telvoss)) return;
  PlayerData& profile = PlayerData::Instance();
  for (const TopUp& topUp : kTopUps) {
    if (profile.GetItemNum(topUp.item) <= topUp.atOrBelow) profile.SetItemNum(topUp.item, topUp.to);
  }
}

}  // namespace

void PropertyDisplayControllor::Init() {
  RegisterInstance();
  EnsureRuntimeHud();
  StartRecovery();
  AdoptProfile();
  OnProfileReplaced([this] { AdoptProfile(); });
}

// In a race the bar stays under this box. In the lobby it moves to the shared canvas and starts
// hidden, until UpdateRuntimeHudVisibility finds the lobby screen in view.
void PropertyDisplayControllor::EnsureRuntimeHud() {
  SceneObject& bar = Part("RuntimePropertyDisplayHud");
  runtimeHud = bar.Add<UIView>();
  OnClick("RuntimeStrength", AddStrengthOnClick);
  OnClick("RuntimeCoin", AddCoinOnClick);
  OnClick("RuntimeJewel", AddJewelOnClick);
  if (GlobalConst::InRace()) return;
  bar.SetActive(false);
  bar.SetParent(BoxManager::Current()->UICanvas);
}

void PropertyDisplayControllor::StartRecovery() {
  recovery_ = Part<StrengthRecovery>("StrengthRecovery");
  // Outside the box it hears the app resume even while the bar is hidden.
  recovery_->Object().SetParent(nullptr);
  recovery_->ticked.Connect(
      this, [this](int seconds) { runtimeHud->SetText("StrengthRecoverCountTimeText", SecondsToTimeStr(seconds)); });
}

// Recovery goes first, so that stamina earned while away is in the profile before the top-up
// compares it. InitData comes last and shows the final amounts without counting.
void PropertyDisplayControllor::AdoptProfile() {
  recovery_->InitStrengthRecover();
  TopUpForTelvoss();
  InitData();
}

void PropertyDisplayControllor::Show() {
  // Has to precede the slide: it kills a tween named BarSlide and puts the bar at its resting
  // place, which would undo a slide already begun.
  EnsureVisible();
  Object().SetLocalPosition(GlobalConst::TopHidePos);
  Tweens::LocalMove(Object(), GlobalConst::ShowPos, GlobalConst::PlayTime).SetEase(Ease::OutCubic).SetId("BarSlide");
}

void PropertyDisplayControllor::EnsureVisible() {
  UIBoxBase::Show();
  ChangeLayer();
  InitData();
  Tweens::Kill("BarSlide");
  Object().SetLocalPosition(GlobalConst::ShowPos);
}

void PropertyDisplayControllor::Hide() {
  // In the lobby the HUD is no child of this box and would stay visible if only the box were
  // switched off.
  runtimeHud->Object().SetActive(false);
  Object().SetActive(false);
}

void PropertyDisplayControllor::ChangeLayer() {
  // Remembered so that OnLateFrame changes the layer again only after the module has changed.
  layeredFor_ = CurrentModule();
  runtimeHud->Object().SetLayerRecursively(LayerIndex(LayerFor(*layeredFor_)));
  UpdateRuntimeHudVisibility();
}

void PropertyDisplayControllor::RefreshFromPlayerData() {
  InitData();
  UpdateRuntimeHudVisibility();
}

std::string PropertyDisplayControllor::SecondsToTimeStr(int sec) {
  // Minutes are not split into hours: 65 gives "1:05" and 3600 gives "60:00".
  return fmt::format("{}:{:02}", sec / 60, sec % 60);
}

// Changes are heard only while the box is enabled; EnsureVisible calls InitData to catch up on
// those missed in between.
void PropertyDisplayControllor::OnEnabled() {
  PlayerData& profile = PlayerData::Instance();
  profile.StrengthChangeEvent.Connect(this, &PropertyDisplayControllor::ChangeStrength);
  profile.CoinChangeEvent.Connect(this, &PropertyDisplayControllor::ChangeCoin);
  profile.JewelChangeEvent.Connect(this, &PropertyDisplayControllor::ChangeJewel);
}

void PropertyDisplayControllor::OnDisabled() {
  PlayerData& profile = PlayerData::Instance();
  for (auto* event : {&profile.StrengthChangeEvent, &profile.CoinChangeEvent, &profile.JewelChangeEvent}) {
    event->Disconnect(this);
  }
}

void PropertyDisplayControllor::OnLateFrame() {
  // Not every box that leads back to the lobby tells the bar.
  if (GlobalConst::InLobby() && layeredFor_ != CurrentModule()) ChangeLayer();
  ApplyLayout();
}

void PropertyDisplayControllor::InitData() {
  PlayerData& profile = PlayerData::Instance();
  ChangeStrength(profile.GetItemNum(ItemType::Strength));
  // A count still running would overwrite the exact amounts shown below.
  Tweens::Kill(coinCount.tweenId);
  Tweens::Kill(jewelCount.tweenId);
  ShowCount(coinCount, profile.GetItemNum(ItemType::Coin));
  ShowCount(jewelCount, profile.GetItemNum(ItemType::Jewel));
}

// Stamina above the limit counts as full too and hides the countdown. CheckStrength leaves a
// running timer alone, so spending more stamina does not restart the wait.
void PropertyDisplayControllor::ChangeStrength(int strength) {
  const bool isRecovering = !recovery_->IsFull(strength);
  runtimeHud->SetText("RuntimeStrength/Count", strength);
  runtimeHud->SetShown("Countdown", isRecovering);
  if (isRecovering) recovery_->CheckStrength(strength);
}

// Counts from the number on screen, not from the old target: on the way from 100 to 300, a change
// to 500 at 180 goes on from 180. The tween refers to the counter, so it must be a member and not
// a local.
void PropertyDisplayControllor::CountTo(Counter& counter, int amount) {
  RefreshBadges();
  Tweens::Kill(counter.tweenId);
  const auto get = [&counter] { return counter.shown; };
  const auto set = [this, &counter](int shown) { ShowCount(counter, shown); };
  Tweens::To(*this, get, set, amount, kCountUpSeconds).SetId(counter.tweenId);
}

void PropertyDisplayControllor::ShowCount(Counter& counter, int amount) const {
  counter.shown = amount;
  runtimeHud->SetText(counter.pill, amount);
}

void PropertyDisplayControllor::ApplyLayout() {
  const Vec2 screen = CanvasSize();
  // The exchange stores the new size in the same step as the comparison. The initial -1 matches no
  // real canvas, so the first call lays the pills out.
  if (std::exchange(laidOutFor_, screen) == screen || GlobalConst::InRace()) return;
  const float stretch = (screen.x / screen.y) / (kReferenceResolution.x / kReferenceResolution.y);
  // The canvas's aspect ratio relative to the reference: 1 is cut to 0.9, 0.8 stays, 0.5 is raised
  // to 0.76.
  const float scale = std::clamp(stretch, 0.76f, 0.9f);
  // Columns run -1, 0, 1, which centres three pills; at scale 0.9 they stand at -147.6, 0 and
  // 147.6.
  float column = -1;
  for (SceneObject* pill : runtimeHud->Object().Children()) {
    pill->SetLocalPosition({column++ * kPillSpacing * scale, screen.y / 2 - kPillDepth * scale, 0});
    pill->SetLocalScale(Vec3(scale));
  }
}

void PropertyDisplayControllor::UpdateRuntimeHudVisibility() {
  SceneObject& bar = runtimeHud->Object();
  if (GlobalConst::InRace()) return bar.SetActive(true);
  bar.SetActive(Object().ActiveSelf() && IsLobbyScreenInView());
  bar.Get<Canvas>()->sortingOrder = CurrentModule() == Module::UIGuide ? kGuideOrder : kLobbyOrder;
  // Done here as well as in OnLateFrame, so a bar just shown does not wait for the next frame to
  // fit the canvas.
  ApplyLayout();
}

}  // namespace Marbeck::ScriptsUI

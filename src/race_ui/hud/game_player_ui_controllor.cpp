/*
 * Turns presses on the race's buttons into steering and item use, and shows the held prop and the
 * car behind. The steering triggers set isLeft and isRight, which OnFrame copies to the player's
 * car every frame, while the hero's lean plays at the press itself. The item buttons pass their
 * presses on to a UIItemData each, and the race drives the prop slot through SetPropIcon and
 * SetPropLock. Init has to run before any item method, because it fetches those three components.
 */
#include "race_ui/hud/game_player_ui_controllor.h"

#include "data/profile/player_data.h"
#include "data/tables/model_data.h"
#include "platform/core/fields.h"
#include "platform/ui/text.h"
#include "race/cars/car_move.h"
#include "race/cars/player_car_control.h"
#include "race/flow/game_controller.h"
#include "race/flow/game_data.h"
#include "race/props/prop_control.h"
#include "race_ui/hud/hud_clock.h"
#include "race_ui/hud/hud_progress_bar.h"
#include "race_ui/hud/ui_item_data.h"
#include "race_ui/offers/level_gift_controllor.h"
#include "shop/offer_events.h"
#include "shop/offers/pay_json_data.h"
#include "ui/icons/data_sprite.h"
#include "ui/models/animator_manager.h"
#include "ui/navigation/box_manager.h"
#include "ui/widgets/my_click_trigger.h"

namespace Marbeck::ScriptsUI {
namespace {

/// The hero doesn't lean this close to the road's edge.
constexpr float kEdgeMargin = 0.5f;
// The tip travels this far in all, centred on local x 0, so it stays between -120 and 120.
constexpr float kOpponentTipRange = 240;
// The tutorial hands these controls over one by one.
constexpr int kLevelThatTeachesProps = 1;
constexpr int kLevelThatTeachesItems = 2;

// Needs the player's car to be set up, since both pointers are followed unchecked.
CarMove& PlayerCar() {
  return *PlayerCarControl::Instance()->carMove;
}

// A car without an animator still steers; only the lean is skipped.
void AnimateHero(void (AnimatorManager::*motion)()) {
  if (AnimatorManager* hero = PlayerCar().animManager) (hero->*motion)();
}

// This is the profile's challenge level, read through another getter than the selected level that
// missions and item buttons use.
int Frontier() {
  return PlayerData::Instance().GetCurrentChallengeLevel();
}

}  // namespace

void GamePlayerUIControllor::Describe(Fields& fields) {
  fields.Required("SteerLeft", leftBtnGO);
  fields.Required("SteerRight", rightBtnGO);
  fields.Required("PropButton", pickPropBtnGO);
  fields.Required("SpeedUpButton", useSpeedupBtnGO);
  fields.Required("FlyBombButton", useFlyBombBtnGO);
  fields.Required("ShieldButton", useShieldBtnGO);
  fields.Required("GiftButton", giftBagGO);
  fields.Required("PauseButton", pauseBtnGO);
  fields.Required("inkSprite", inkSprite);
  fields.Required("opponentTipsGO", opponentTipsGO);
}

void GamePlayerUIControllor::Init() {
  RegisterInstance();
  Object().SetLocalPosition(kZero);
  // On the level that teaches props this also hides the whole button, not just its held part.
  SetPropIcon("");
  SetPropLock(false);
  SpeedUpItemData = useSpeedupBtnGO->Get<UIItemData>();
  FlyBombItemData = useFlyBombBtnGO->Get<UIItemData>();
  ShieldItemData = useShieldBtnGO->Get<UIItemData>();
  // Each button learns its type here, before a click can reach it, because a press looks up stock,
  // price and effect by that type.
  SpeedUpItemData->Init(ItemType::SpeedUp);
  FlyBombItemData->Init(ItemType::FlyBomb);
  ShieldItemData->Init(ItemType::ProtectShield);

  BindSteering();
  // The handlers play the click sound themselves, so a press that a lock or a cooldown refuses
  // stays silent.
  OnSilentClick("PropButton", [this] { UsePropOnClick(); });
  OnSilentClick("SpeedUpButton", [this] { UseSpeedUpProp(); });
  OnSilentClick("FlyBombButton", [this] { UseFlyBmobProp(); });
  OnSilentClick("ShieldButton", [this] { UseShieldProp(); });
  OnSilentClick("GiftButton", [this] { GiftBtnOnClick(); });
  OnSilentClick("PauseButton", [this] { PuaseButtonOnClick(); });
}

// A button still held takes over when the other is let go, so that a thumb rolling from one to the other never
// leaves the car running straight.
void GamePlayerUIControllor::BindSteering() {
  MyClickTrigger& left = *leftBtnGO->Get<MyClickTrigger>();
  left.onPointerDown.Connect(this, [this](const PointerEvent&) {
    isLeftButtonDown_ = true;
    LeftDown();
  });
  left.onPointerUp.Connect(this, [this](const PointerEvent&) {
    // The flag is cleared first, then LeftUp ends the left lean, and RightDown comes last so that
    // its lean isn't undone by the move back. With left held and right tapped, the car goes left,
    // right, then left again.
    isLeftButtonDown_ = false;
    LeftUp();
    if (isRightButtonDown_) RightDown();
  });

  MyClickTrigger& right = *rightBtnGO->Get<MyClickTrigger>();
  right.onPointerDown.Connect(this, [this](const PointerEvent&) {
    isRightButtonDown_ = true;
    RightDown();
  });
  right.onPointerUp.Connect(this, [this](const PointerEvent&) {
    isRightButtonDown_ = false;
    RightUp();
    if (isLeftButtonDown_) LeftDown();
  });
}

// Both SetUp calls read the race's mode, and the bar reads its cars too, so CarManager must be
// filled before the HUD is shown. Apart from the steering buttons nothing is switched back on
// here.
void GamePlayerUIControllor::Show() {
  UIBoxBase::Show();
  Get<HudProgressBar>()->SetUp();
  Get<HudClock>()->SetUp();
  leftBtnGO->SetActive(true);
  rightBtnGO->SetActive(true);
  HideUntaughtControls();
  // The gift button sells the pit-stop pack, which an edition may switch off.
  if (!PayJsonData::Instance().GetIsActivedState(PayType::InnerGameGift)) giftBagGO->SetActive(false);
}

void GamePlayerUIControllor::Back() {
  // Before the start and after a crash the race stands still, and a countdown or a box is on its way.
  if (!GameData::Instance()->IsPause) PuaseButtonOnClick();
}

// At level 1 both branches run and six buttons go, at level 2 only the three item buttons go, and
// from level 3 on none is hidden.
void GamePlayerUIControllor::HideUntaughtControls() const {
  if (Frontier() == kLevelThatTeachesProps) {
    for (SceneObject* button : {pickPropBtnGO, giftBagGO, pauseBtnGO}) button->SetActive(false);
  }
  if (Frontier() <= kLevelThatTeachesItems) {
    for (SceneObject* button : {useSpeedupBtnGO, useFlyBombBtnGO, useShieldBtnGO}) button->SetActive(false);
  }
}

// Written every frame, so a value that other code puts into these two flags lasts only until the
// HUD's next frame.
void GamePlayerUIControllor::OnFrame() {
  CarMove& car = PlayerCar();
  car.isTurnLeft = isLeft;
  car.isTurnRight = isRight;
}

// Clears the other direction, so the car is never told to turn both ways. Left is the side where
// xOffset grows: within kEdgeMargin of maxXOffset the lean is left out, but the car is still told
// to steer.
void GamePlayerUIControllor::LeftDown() {
  isLeft = true;
  isRight = false;
  if (PlayerCar().xOffset < CarMove::maxXOffset - kEdgeMargin) AnimateHero(&AnimatorManager::LeftMove);
}

// Leaves isRight alone, because the right button may already have taken over the steering.
void GamePlayerUIControllor::LeftUp() {
  isLeft = false;
  AnimateHero(&AnimatorManager::LeftMoveBack);
}

// The mirror of LeftDown, with the right edge at minXOffset.
void GamePlayerUIControllor::RightDown() {
  isRight = true;
  isLeft = false;
  if (PlayerCar().xOffset > CarMove::minXOffset + kEdgeMargin) AnimateHero(&AnimatorManager::RightMove);
}

void GamePlayerUIControllor::RightUp() {
  isRight = false;
  AnimateHero(&AnimatorManager::RightMoveBack);
}

void GamePlayerUIControllor::SetPropIcon(const std::string& iconName) const {
  const bool isHeld = !iconName.empty();
  SetShown("PropButton/Held", isHeld);
  // A prop that arrives always switches the button on. An empty slot switches it off only on the
  // level that teaches props; elsewhere the button stays as it was, without its held part.
  if (isHeld || Frontier() == kLevelThatTeachesProps) pickPropBtnGO->SetActive(isHeld);
  if (isHeld) SetIcon("propIconSprite", iconName);
}

// Only the prop button obeys the lock; the three item buttons don't look at it.
void GamePlayerUIControllor::SetPropLock(bool lockFlag) {
  isPropLock = lockFlag;
  SetShown("lockGO", lockFlag);
}

void GamePlayerUIControllor::UsePropOnClick() {
  if (isPropLock) return;
  PlaySound(SoundName::ButtonClick);
  PlayerCar().propCon->UseCurProp();
  // Cleared after the use, so the slot shows as empty until the race sets a new icon.
  SetPropIcon("");
}

// Press does the checking: cooldown, running effect, stock and payment.
void GamePlayerUIControllor::UseSpeedUpProp() const {
  SpeedUpItemData->Press();
}

void GamePlayerUIControllor::UseFlyBmobProp() const {
  FlyBombItemData->Press();
}

void GamePlayerUIControllor::UseShieldProp() const {
  ShieldItemData->Press();
}

// Fire goes past the stock, the payment and the cooldown check, so a bomb is launched even while
// the button cools down, and the cooldown then starts afresh.
void GamePlayerUIControllor::UseFreeFlyBmobProp() const {
  FlyBombItemData->Fire();
}

void GamePlayerUIControllor::GiftBtnOnClick() {
  PlaySound(SoundName::ButtonClick);
  // The race is paused before the offer opens, and the callback handed to the offer launches a
  // bomb that isn't taken from the stock.
  GameController::Instance()->PauseGame();
  LevelGiftControllor::Instance()->Show(PayType::InnerGameGift, [this] { UseFreeFlyBmobProp(); }, false);
  SendStateEvent(CollectInfoEvent::EventType::Gift_Light, "Manual eject");
}

void GamePlayerUIControllor::PuaseButtonOnClick() const {
  PlaySound(SoundName::ButtonClick);
  ShowModule(UISceneModuleType::GamePause);
}

// Starts all three cooldowns at once, whichever item was used; a button that is hidden skips its
// own.
void GamePlayerUIControllor::ShowItemCooldowns() const {
  for (UIItemData* button : {ShieldItemData, SpeedUpItemData, FlyBombItemData}) button->ShowClippedEffect();
}

void GamePlayerUIControllor::ShowOpponentTips(int carId, float xPercent, float distance) const {
  SceneObject& tip = *opponentTipsGO;
  tip.SetActive(true);
  ScriptsUI::SetIcon(*tip.Find("opponentIcon"), ModelData::Instance().GetPlayerIcon(carId));
  // The cast cuts the fraction off, so 12.9 reads "12 m".
  tip.Find<Text>("opponentDisText")->text = std::to_string(static_cast<int>(distance)) + " m";
  Vec3 position = tip.LocalPosition();
  // Only x changes, and it is clamped: 0.75 gives 240 * 0.25 = 60, and anything above 1 stays at
  // 120.
  position.x = kOpponentTipRange * (Clamp01(xPercent) - 0.5f);
  tip.SetLocalPosition(position);
}

void GamePlayerUIControllor::HideOpponentTips() const {
  opponentTipsGO->SetActive(false);
}

}  // namespace Marbeck::ScriptsUI

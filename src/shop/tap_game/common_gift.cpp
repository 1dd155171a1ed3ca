/*
 * Runs a ten-second tapping game driven by the number of taps. Showing the box starts the
 * countdown and the looping animations; the tenth tap brings up the price line, the eleventh stops
 * the clock, and the seventy-seventh wins and opens the award box. Running out of time or closing
 * leads to `GiftChain::OpenGuide` instead. The taps and the countdown routine meet in
 * `isPauseCountDownTime`, and `Reset` restores this shared state at creation and on each `Hide`,
 * so that a new game starts from zero.
 */
#include "shop/tap_game/common_gift.h"

#include <fmt/core.h>

#include <cmath>

#include "data/profile/player_data.h"
#include "platform/core/time.h"
#include "platform/core/tween.h"
#include "platform/text/numbers.h"
#include "shop/gifts/gift_chain.h"
#include "shop/offer_events.h"
#include "shop/offers/commerce_rules.h"
#include "shop/offers/pay_data.h"
#include "shop/offers/pay_json_data.h"
#include "ui/navigation/box_manager.h"
#include "ui/shell/platform_setting.h"
#include "ui/widgets/progress_bar.h"

namespace Marbeck::ScriptsUIScene {
namespace {

constexpr float countDownTime = 10;
constexpr int commonGiftClickCount = 77;
constexpr int giftShowClickCount = 10;

constexpr float kSlowestPulseSeconds = 0.6f;
constexpr float kPulseQuickeningSeconds = 0.03f;
constexpr float kQuickPulseSeconds = 0.1f;
constexpr float handAnimTime = 0.1f;
constexpr Vec3 kHandStart{173, -270, 0};
constexpr Vec3 handAnimEndPos{140, -235, 0};
constexpr const char* kShakeId = "shakeExActivity";

void Report(std::string state) {
  SendStateEvent(CollectInfoEvent::EventType::CommonGift, std::move(state));
}

}  // namespace

void CommonGift::Init() {
  RegisterInstance();
  OnSilentClick("TapButton", [this] { OnClick(); });
  OnSilentClick("CloseButton", [this] { Close(); });
  Reset();
}

void CommonGift::Show() {
  UIBoxBase::Show();
  // Filled on every showing, because the box is made before the player's own profile is loaded.
  const PayType commonGiftType = PlayerData::Instance().GetCommonGiftType();
  // The pieces are joined as they are: the titles of the offers that the host picks from bring their own spaces.
  SetText("ChargingInfo/Line", FormatFloat(PayData::Instance().GetCost(commonGiftType)) + "usd" +
                                   PayJsonData::Instance().GetGiftTitle(commonGiftType) +
                                   "And open a lot of game packs");
  AdjustPosByPlatformItemType();

  // Routines of an earlier showing are stopped first, or two countdowns would run side by side.
  StopAllRoutines();
  StartRoutine(CountDown());
  HandClickAnim();
  Tweens::Scale(Part("Gift"), 1, giftAnimTime).SetEase(Ease::Linear).OnComplete([this] { HeartAnimation1(); });
  Tweens::Scale(Part("TapButton"), 1.1f, 0.1f).SetEase(Ease::Linear).SetLoops(Tween::kEndless, LoopType::Yoyo);
  BtnShake();
  Report("Popups");
}

void CommonGift::Hide() {
  Reset();
  Object().SetActive(false);
  ReportHidden();
}

void CommonGift::Back() {
  UIBoxBase::Close();
  GiftChain::OpenGuide();
}

void CommonGift::Close() {
  Report("Click the close button");
  Back();
}

void CommonGift::AdjustPosByPlatformItemType() {
  const bool isButtonOnTop = PlatformSetting::GetOrCreate().platformType == PlatformItemType::DianXin;
  // Button and price panel swap between upper and lower place by platform, and the pointer takes
  // the button's position so that it stays on it.
  const Vec3 button{120, isButtonOnTop ? -10 : -121.5f, 0};
  Part("PricePanel").SetLocalPosition({0, isButtonOnTop ? -130 : -10, 0});
  Part("TapButton").SetLocalPosition(button);
  Part("Pointer").SetLocalPosition(button);
}

void CommonGift::Reset() {
  isPauseCountDownTime = false;
  clickCount = 0;
  giftAnimTime = kSlowestPulseSeconds;
  SetText("TimeText", "00:10");
  ShowPriceLine(false);
  for (const char* name : {"Gift", "TapButton", "Hand"}) {
    // The endless tweens have to go before the scale is restored, since a live one would overwrite
    // it again.
    Tweens::Kill(Part(name));
    Part(name).SetLocalScale(kOne);
  }
  // Clears the offset that an interrupted shake may have left.
  Part("Gift").SetLocalPosition(kZero);
}

void CommonGift::ShowPriceLine(bool isShown) {
  // The line sells the gift's offer, which may not be on sale at all.
  const bool isSold = CommerceRules::CanBeBought(PlayerData::Instance().GetCommonGiftType());
  SetShown("ChargingInfo", isShown && isSold);
  SetShown("BtnText", isShown);
}

Routine CommonGift::CountDown() {
  for (float secondsLeft = countDownTime; secondsLeft > 0;) {
    // While paused, the loop still wakes each frame but uses up no time. The shown number is
    // rounded, so 9.6 seconds left reads "10" and 0.4 reads "00".
    if (!isPauseCountDownTime) {
      SetText("TimeText", fmt::format("{:02}", std::lrint(secondsLeft)));
      Part<ProgressBarNoMask>("Progress/Fill").SetProgress(secondsLeft / countDownTime);
      secondsLeft -= Time::Delta();
    }
    co_await NextFrame();
  }
  Hide();
  GiftChain::OpenGuide();
}

void CommonGift::OnClick() {
  ++clickCount;
  // This is true for the tenth tap alone, so the eleventh takes the line away again.
  ShowPriceLine(clickCount == giftShowClickCount);
  if (clickCount == giftShowClickCount + 1) Buy();
  if (clickCount == commonGiftClickCount) Win();
}

// Stopping the clock here leaves the player unlimited time for the remaining taps up to 77;
// `Reset` is what lets it run again.
void CommonGift::Buy() {
  isPauseCountDownTime = true;
  Report("Purchases");
}

// Unlike the other ways out, a win does not open the guide here, because the award box does that
// when it hides.
void CommonGift::Win() {
  Hide();
  PlayerData::Instance().SetCommonGiftIsBuy(true);
  PlaySound(SoundName::CashMachine);
  ShowModule(UISceneModuleType::CommonGiftAward);
  Report("Full times");
}

void CommonGift::HandClickAnim() {
  SceneObject& hand = Part("Hand");
  hand.SetLocalPosition(kHandStart);
  Tweens::LocalMove(hand, handAnimEndPos, handAnimTime)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kEndless, LoopType::Yoyo);
  StartRoutine(IEHandClickAnim());
}

Routine CommonGift::IEHandClickAnim() {
  while (true) {
    SetShown("HandClick", false);
    // The wait of 0.2 seconds is one round trip of the hand, 0.1 each way, after which the click
    // mark flashes for a single frame.
    co_await WaitSeconds(2 * handAnimTime);
    SetShown("HandClick", true);
    co_await NextFrame();
  }
}

void CommonGift::BtnShake() {
  // Ends the sequence of an earlier showing, so that two endless shakes do not pull at the gift
  // together.
  Tweens::Kill(kShakeId);
  SceneObject& gift = Part("Gift");
  TweenSequence& shakes = Tweens::Sequence(gift);
  shakes.Append(Tweens::ShakePosition(gift, 0.1f, Vec3(15), 10, 90).SetDelay(1).SetLoops(4));
  shakes.SetLoops(Tween::kEndless).SetId(kShakeId);
}

// The two heart methods call each other through the tween's completion, so the sound plays on
// every second pulse.
void CommonGift::HeartAnimation1() {
  PlaySound(SoundName::CommonGift);
  Pulse(&CommonGift::HeartAnimation2);
}

void CommonGift::HeartAnimation2() {
  Pulse(&CommonGift::HeartAnimation1);
}

void CommonGift::Pulse(void (CommonGift::*next)()) {
  // Each pulse is 0.03 seconds shorter than the last while the duration is above 0.1: it goes 0.6,
  // 0.57, 0.54 and settles near 0.09 after 17 steps.
  if (giftAnimTime > kQuickPulseSeconds) giftAnimTime -= kPulseQuickeningSeconds;
  Tweens::Scale(Part("Gift"), 1, giftAnimTime).SetEase(Ease::Linear).OnComplete([this, next] { (this->*next)(); });
}

}  // namespace Marbeck::ScriptsUIScene

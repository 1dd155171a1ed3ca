/*
 * Runs a turn of the wheel from the press of a button to the prize. StartTurnplate books the turn
 * and its price, locks the controls and starts Spin, which may turn the wheel while the draw still
 * waits for the server. AwardId holds the drawn sector, and bCompleteGetProbability tells whether
 * it belongs to the current turn. Once the wheel stands, the prize is paid and its box opened; the
 * button of that box leads to CompleteShowAwardCall, which unlocks the controls.
 */
#include "activities/wheel/turnplate_controllor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "activities/phone/phone_number_input_controllor.h"
#include "activities/rewards/prize_boxes.h"
#include "activities/view_parts.h"
#include "activities/wheel/chasing_lights.h"
#include "activities/wheel/turnplate_data.h"
#include "activities/wheel/wheel_spin.h"
#include "data/profile/player_data.h"
#include "lobby/home/main_interface_controllor.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/tween.h"
#include "platform/render/animation/animator.h"
#include "shop/gifts/gift_package_controllor.h"
#include "ui/audio/audio_manger.h"
#include "ui/global_const.h"
#include "ui/navigation/box_manager.h"
#include "ui/shell/platform_setting.h"
#include "ui/shell/public_scene_object.h"

namespace Marbeck::ScriptsUIScene {
namespace {

constexpr int turnPrice = 20000;
constexpr float kPrizeDelaySeconds = 0.5f;
constexpr Vec3 kHintStart{10, 10, 0};
constexpr Vec3 kHintEnd = GlobalConst::ShowPos + Vec3(10, 90, 0);
constexpr float kHintRiseSeconds = 0.3f;
constexpr float kHintSeconds = 1;
// The name under which the delayed hiding of the hint can be cancelled.
constexpr const char* kHideHint = "HideCoinLessHint";
/// Those that a spin holds still.
constexpr const char* kButtons[] = {"CloseButton", "StartButton", "HubButton", "AddCoinButton"};

// The profile fields in which the wheel keeps its daily record. The entries are matched by
// position, so their order must follow DailyLedger.
constexpr DailyLedger kLedger{
    &PlayerData::GetLastTurnplateDate,
    &PlayerData::SetLastTurnplateDate,
    &PlayerData::GetLastTurnplateRecoverLT,
    &PlayerData::SetLastTurnplateRecoverLT,
    &PlayerData::GetUseTurnplateTime,
    &PlayerData::SetUseTurnplateTime,
    "Turnplate",
};

// Where this is false, the draw is made locally and neither the award nor the user's data is
// posted.
bool ReportsToServer() {
  return !IsEdition(PayVersionItemType::ShenHe);
}

/// Counts the pegs between the sectors that have passed the pointer.
long PegsPassed(float angle) {
  // Rounding puts the pegs halfway between the multiples of a sector's angle: with sectors of 45
  // degrees the count would go from 0 to 1 at 22.5.
  return std::lround(angle / WheelSpin::perAwardAngle);
}

}  // namespace

TurnplateControllor::TurnplateControllor()
    : server(*this, ActivityServerClient::Activity::Turnplate,
             [](std::string_view type) { return OnlineActivityData::Instance().GetUrl(type); }) {}

void TurnplateControllor::Init() {
  RegisterInstance();
  CloseOnClick();
  for (const char* button : {"StartButton", "HubButton"}) OnClick(button, [this] { StartTurnplate(); });
  OnClick("AddCoinButton", [] { GiftPackageControllor::Instance()->Show(PayType::CoinGift); });
  ShowPrizes();
  SetUpCoolDown(kLedger, TurnplateJsonData::Instance().GetLimits());
}

void TurnplateControllor::ShowPrizes() const {
  const TurnplateData& prizes = TurnplateData::Instance();
  for (int id = 0; id < TurnplateData::kSectorCount; ++id) {
    SetIcon(fmt::format("Sector{}/Icon", id), prizes.GetSpriteName(id));
    SetText(fmt::format("Sector{}/Count", id), fmt::format("X{}", prizes.GetAwardCount(id)));
    SetShown(fmt::format("Sector{}/Count", id), !prizes.IsPhoneCredit(id));
  }
}

void TurnplateControllor::Show() {
  DailyDrawBox::Show();
  // The box may have been closed while the hint was still up.
  SetShown("CoinLessHint", false);
  const bool isReview = PlatformSetting::GetOrCreate().IsReviewEdition();
  SetIcon("Circle", isReview ? "turnplate_cycle_shenhe" : "turnplate_cycle");
  SetShown("ShenHeDescText", isReview);
  for (const char* part : {"DescText", "LotteryWinnerDisplay", "BottomPart"}) SetShown(part, !isReview);
}

void TurnplateControllor::ShowCoolDown() {
  const bool isReady = CoolDown().IsReady();
  SetText("TimeText", CoolDown().Caption("Starting !", "No turn today"));
  SetIcon("StartButton", isReady ? "button_green" : "button_grey");
  MainInterfaceControllor::Instance()->SetTurnplateCount(isReady ? 1 : 0);
}

void TurnplateControllor::SetTurnTimes() const {
  const int points = PlayerData::Instance().GetItemNum(ItemType::Score);
  // Whole turns that the points pay for: 45000 points give 2. ShowCoolDown writes the same lobby
  // counter, so the later call wins.
  MainInterfaceControllor::Instance()->SetTurnplateCount(points / turnPrice);
}

void TurnplateControllor::ShowNoTurnHint() {
  SceneObject& hint = Part("CoinLessHint");
  // A second press starts the hint over. Without these two calls the first press's timer would
  // hide the new hint too early, and its tween would go on moving it.
  Tweens::Kill(hint);
  CancelCalls(kHideHint);
  hint.SetLocalPosition(kHintStart);
  hint.SetActive(true);
  Tweens::LocalMove(hint, kHintEnd, kHintRiseSeconds);
  // The hint rises for 0.3 seconds, stays for 1 and is hidden after 1.3 in all.
  CallAfter(kHintRiseSeconds + kHintSeconds, [this] { SetShown("CoinLessHint", false); }, kHideHint);
}

void TurnplateControllor::SetControlsEnabled(bool isEnabled) const {
  for (const char* button : kButtons) SetTouchable(button, isEnabled);
  // The back key is locked along with the buttons, as it would be another way out of the box
  // during a spin.
  PublicSceneObject::Instance().IsReceiveAndroidBackKeyEvent = isEnabled;
}

void TurnplateControllor::StartTurnplate() {
  if (bIsRolling) return Log::Info("Rolling....");
  PlayerData& player = PlayerData::Instance();
  if (!CoolDown().IsReady()) {
    Log::Info("coinCount: {}", player.GetItemNum(ItemType::Coin));
    return ShowNoTurnHint();
  }
  {
    // Holds the saves until the end of this block, so the used turn and its price are written
    // together and before the wheel starts to move.
    const auto held = player.HoldSaves();
    UseTurn();
    player.ReduceItemNum(ItemType::Score, turnPrice);
  }
  bIsRolling = true;
  PlaySound(SoundName::ButtonClick);
  SetControlsEnabled(false);
  StartRoutine(Spin());
}

// The server's weights count only in the state kServerDecides and if at least one of them isn't
// zero. An empty list fails that test too, and the local table takes over.
std::vector<int> TurnplateControllor::InitProbabilityData() const {
  const std::vector<int>& serverWeights = server.iArrServerProbability;
  const bool usesServer = server.iUserState == ActivityServerClient::kServerDecides &&
                          std::ranges::any_of(serverWeights, [](int weight) { return weight != 0; });
  return usesServer ? serverWeights : TurnplateJsonData::Instance().GetProbability(/*money=*/false);
}

void TurnplateControllor::CreateAwardId() {
  // If the weights yield no sector, AwardId keeps its former value. The flag follows the
  // assignment, since Spin takes it as leave to read AwardId.
  AwardId = DrawSector(InitProbabilityData()).value_or(AwardId);
  bCompleteGetProbability = true;
}

Routine TurnplateControllor::Spin() {
  ChasingLights& lights = Part<ChasingLights>("FlashPointContainer");
  // Starts from the angle at which the circle stands, so that the wheel doesn't jump at the
  // beginning of a turn.
  WheelSpin spin(Part("Circle").LocalEuler().z);
  while (!spin.HasStopped()) {
    co_await NextFrame();
    // Tested in each frame, because the server may answer in the middle of the spin. The wheel is
    // aimed once, in the first frame that finds the draw complete.
    if (bCompleteGetProbability && !spin.IsAimed()) spin.AimAt(AwardId);
    const float before = spin.Angle();
    spin.Advance(Time::Delta());
    TurnWheel(before, spin.Angle());
    lights.pace = spin.IsSlowingDown() ? ChasingLights::Pace::Slackening : ChasingLights::Pace::Quickening;
  }
  SetShown("WinningSector", true);
  PlaySound(SoundName::Star);
  co_await WaitSeconds(kPrizeDelaySeconds);
  DealWithAwardData();
  lights.pace = ChasingLights::Pace::Idle;
  // Cleared only after the prize has been dealt with; until then StartTurnplate turns a press
  // away, and StopTurnShow still has a turn to tidy up.
  bIsRolling = false;
}

void TurnplateControllor::TurnWheel(float from, float to) const {
  Part("Circle").SetLocalEuler({0, 0, to});
  // Several pegs passed within one frame give a single flick and a single click.
  if (PegsPassed(from) == PegsPassed(to)) return;
  Part<Animator>("Pointer").Play("Flick");
  PlaySound(SoundName::ButtonClick);
}

// A draw that waits for the activity server is made when it answers; until then the turn's prize is drawn on the spot.
Json TurnplateControllor::DrawPrize() {
  // Has to be cleared before the request: a refused one runs the callback inside RequestUserState,
  // and clearing the flag afterwards would undo a finished draw.
  bCompleteGetProbability = false;
  if (ReportsToServer()) {
    server.RequestUserState([this] { CreateAwardId(); });
  } else {
    // Wipes a kServerDecides left by an earlier reply, so that the draw uses the local weights.
    server.iUserState = 0;
    CreateAwardId();
  }
  // An empty value says that the prize is still open; GrantPrize then settles it.
  return bCompleteGetProbability ? Json(AwardId) : Json();
}

void TurnplateControllor::GrantPrize(const Json& prize, std::string_view occasion) {
  // An integer is a prize already settled and is granted as it is. Without one, the server has
  // either answered since, and AwardId holds its draw, or it hasn't, and the draw is made now with
  // the weights at hand.
  if (!prize.IsInt() && !bCompleteGetProbability) CreateAwardId();
  TurnplateData::Instance().AddAward(prize.IsInt() ? prize.AsInt() : AwardId, occasion);
}

void TurnplateControllor::DealWithAwardData() {
  // Paying comes first, because GrantPrize may be what draws AwardId, which the prize box and the
  // post below read.
  PayPrize();
  TurnplateAwardControllor::Instance()->InitData(AwardId, [this] { CompleteShowAwardCall(); });
  ShowModule(UISceneModuleType::TurnplateAward);
  // The posted number is the sector plus one: sector 0 goes out as 1.
  if (ReportsToServer()) server.PostAwardInfo(AwardId + 1);
}

void TurnplateControllor::CompleteShowAwardCall() {
  PlaySound(SoundName::CashMachine);
  SetShown("WinningSector", false);
  SetControlsEnabled(true);
  // What follows concerns phone credit alone, which needs a number to be paid to.
  if (!ReportsToServer() || !TurnplateData::Instance().IsPhoneCredit(AwardId)) return;
  const auto SendAwardInfo = [this] { server.PostUserInfo(AwardId + 1); };
  // Without a stored number the player is asked first and the post is left to the callback.
  // PostUserInfo reads the number from the profile when it runs, so it picks up one entered in the
  // meantime.
  if (PlayerData::Instance().GetPhoneNumber().empty()) return PhoneNumberInputControllor::Ask(this, SendAwardInfo);
  SendAwardInfo();
}

void TurnplateControllor::StopTurnShow() {
  // Reads and clears the flag in one step: without a turn under way, or on a second call, nothing
  // below is touched.
  if (!std::exchange(bIsRolling, false)) return;
  Part<ChasingLights>("FlashPointContainer").pace = ChasingLights::Pace::Idle;
  SetShown("WinningSector", false);
  // SetControlsEnabled would do this too, but it would also return the back key unconditionally,
  // which the case below must decide.
  for (const char* button : kButtons) SetTouchable(button, true);
  // When the box goes with its scene, the loading page has taken the back key over.
  if (!Object().ActiveSelf()) PublicSceneObject::Instance().IsReceiveAndroidBackKeyEvent = true;
}

}  // namespace Marbeck::ScriptsUIScene

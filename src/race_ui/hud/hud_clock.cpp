/*
 * Shows the race's remaining time and counts its last seconds down with a pulsing digit and an
 * alarm. OnFrame refreshes the clock until time runs short, then hands over to the IETimeDown
 * routine. Hiding the clock also clears isShowTime, which keeps OnFrame from starting a second
 * countdown until StopTimeDown shows the clock again.
 */
#include "race_ui/hud/hud_clock.h"

#include "data/profile/player_data.h"
#include "platform/core/fields.h"
#include "platform/core/time.h"
#include "platform/core/tween.h"
#include "platform/ui/text.h"
#include "race/flow/car_manager.h"
#include "race/flow/game_data.h"
#include "race_ui/race_texts.h"
#include "ui/audio/audio_manger.h"

namespace Marbeck::ScriptsUI {
namespace {

constexpr int kCountedSeconds = 10;

float RemainingTime() {
  const CarManager& race = *CarManager::Instance();
  return race.totalUseTime - race.playerUseTime;
}

bool IsRaceOver() {
  return CarManager::Instance()->isFinish;
}

bool IsPaused() {
  return GameData::Instance()->IsPause;
}

/// The alarm is a loop, so it has to be stopped.
void StopAlarm() {
  AudioManger::Instance().StopSound(SoundName::Fuelout);
}

}  // namespace

void HudClock::Describe(Fields& fields) {
  fields.Required("Clock", clock_);
  fields.Required("textTime", textTime);
  fields.Required("timeDownText", timeDownText);
}

void HudClock::SetUp() {
  const bool isWeedout = CarManager::Instance()->gameLevelModel == GameLevelModel::Weedout;
  ShowTime(isWeedout || PlayerData::Instance().IsWuJinGameMode());
}

void HudClock::ShowTime(bool isShown) {
  isShowTime = isShown;
  clock_->SetActive(isShown);
}

void HudClock::OnFrame() {
  if (!isShowTime) return;
  textTime->text = SecondsToTimeStr(RemainingTime());
  // The margin of two frames lets the countdown start just above ten, say at 10.03, which is cut
  // to 10. Starting below ten would make 9 the first digit.
  if (RemainingTime() < kCountedSeconds + 2 * Time::Delta() && !IsRaceOver()) StartTimeDown();
}

void HudClock::StartTimeDown() {
  ShowTime(false);
  StartRoutine(IETimeDown());
}

Routine HudClock::IETimeDown() {
  int shown = static_cast<int>(RemainingTime());
  ShowDigit(shown);
  // The first digit appears silently; the alarm becomes due when the digit first changes.
  isAlarmDue_ = false;
  wasPaused_ = IsPaused();
  while (true) {
    co_await NextFrame();
    const int seconds = static_cast<int>(RemainingTime());
    // More than ten seconds left means that time was added, so the clock returns. The cast cuts
    // towards zero, so 0 stays up until the time reaches -1 or the race is over.
    if (seconds > kCountedSeconds || seconds < 0 || IsRaceOver()) break;
    FollowPause();
    if (seconds == shown) continue;
    shown = seconds;
    ShowDigit(shown);
    isAlarmDue_ = true;
    SoundAlarm();
  }
  StopTimeDown();
}

/// The offers that stop the race leave its sounds running, so the alarm watches the race itself.
void HudClock::FollowPause() {
  // Acts only when the pause state changes, so the loop isn't restarted every frame.
  if (IsPaused() == wasPaused_) return;
  wasPaused_ = IsPaused();
  SoundAlarm();
}

/// From the first step of the digit on, and only while the race runs.
void HudClock::SoundAlarm() const {
  // Stopped first in every case, so a new digit restarts the loop instead of adding a second one.
  StopAlarm();
  if (isAlarmDue_ && !IsPaused()) PlaySound(SoundName::Fuelout);
}

void HudClock::ShowDigit(int seconds) const {
  SceneObject& digit = timeDownText->Object();
  digit.SetActive(true);
  timeDownText->text = std::to_string(seconds);
  // Ends the previous digit's pulse, so that two sequences don't scale the same object.
  Tweens::Kill(digit);
  Tweens::Sequence(digit).Append(Tweens::Scale(digit, 1.3f, 0.1f)).Append(Tweens::Scale(digit, 1.0f, 0.4f));
}

void HudClock::StopTimeDown() {
  StopAlarm();
  timeDownText->Object().SetActive(false);
  ShowTime(true);
}

}  // namespace Marbeck::ScriptsUI

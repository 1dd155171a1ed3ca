/*
 * Race time is made by polling the pause flag once a frame, so a paused frame takes nothing off a
 * countdown.
 */
#include "race/flow/race_time.h"

#include "platform/core/time.h"
#include "race/flow/game_data.h"

namespace Marbeck::ScriptsPublic {

bool IsRacePaused() {
  return GameData::Instance()->IsPause;
}

Routine CountDownWhileRacing(float& seconds) {
  while (seconds > 0) {
    co_await NextFrame();
    if (!IsRacePaused()) seconds -= Time::Delta();
  }
}

Routine WaitRaceSeconds(float seconds) {
  // `seconds` is this routine's own copy, so the reference passed on lives until the countdown
  // ends.
  co_await CountDownWhileRacing(seconds);
}

Wait WaitWhilePaused() {
  return WaitUntil([] { return !IsRacePaused(); });
}

}  // namespace Marbeck::ScriptsPublic
